// The salon as it is built: every node where it belongs, the strip sliding in, the four girls,
// the host calls, the inert home badge and a build with art missing.
#include <set>

#include "Classes/playgame.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/ImagePrefetcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "salon_fixture.h"

using namespace salontest;

namespace {

// Searches depth first, the root itself included, and returns the first node with the name in
// child order, or nullptr when there is none. Names therefore have to be unique in the salon for
// the table below to check the right node.
vx::Node* findNamed(vx::Node* root, const std::string& name) {
    if (root->getName() == name) return root;
    for (vx::Node* child : root->getChildren())
        if (vx::Node* hit = findNamed(child, name)) return hit;
    return nullptr;
}

// Chooses how a row's scale is worked out. Design and Marker take the window's two scales times
// the factor, Foam and Mean are the same both ways, and Button is flattened to 0.8 in height.
// Window and Unscaled rows get no scale check, and Window also takes the position as it stands.
enum class Scale { Design, Foam, Marker, Mean, Button, Window, Unscaled };

// What one node must look like straight after the build. The rows are found by name, so the order
// of the table does not matter.
struct Expected {
    const char* name;
    const char* parent;  // node name of the parent; "" = the salon layer
    const char* image;   // "" = not a sprite
    float x, y;          // design point (window units for Scale::Window)
    int z;
    bool visible;
    int opacity;
    Scale scale;
    // Multiplies both scales of Design and Marker rows; rows that leave it out get 1. Foam and
    // Mean replace the result and ignore it.
    float factor = 1;
};

// On a 1536 x 1280 window: horizontal scale 2, vertical 1.25, mean 1.625.
const Expected kNodes[] = {
    {"background", "", "makeover-background.jpg", 384, 512, 0, true, 255, Scale::Design},
    {"girlImage", "", "charac-4.png", 384, 512, 0, true, 255, Scale::Design},
    {"faceBlackag", "", "FACE-BLACKAG.png", 360, 540, 4, true, 255, Scale::Design},
    {"faceDot", "", "FACE-DOT.png", 360, 460, 4, true, 255, Scale::Design},
    {"leftShade", "", "LEFT.png", 257, 532, 4, true, 255, Scale::Design},
    {"rightShade", "", "RIGHT.png", 465, 532, 4, true, 255, Scale::Design},
    {"hairImage", "", "wash-hair.png", 392, 462, 5, true, 255, Scale::Design},
    {"pimpleMarks[0]", "", "PIMPALS-DOT.png", 340, 610, 3, true, 255, Scale::Design},
    {"pimpleMarks[8]", "", "PIMPALS-DOT.png", 380, 320, 3, true, 255, Scale::Design},
    {"pimples[0]", "", "PIMPALS.png", 340, 610, 3, true, 255, Scale::Design},
    {"pimples[7]", "", "PIMPALS.png", 210, 470, 3, true, 255, Scale::Design},
    {"productsPanel", "", "products-panel.png", 385, 80, 6, true, 255, Scale::Design},
    {"foamSpots[0]", "", "Spa_shampoo_particle.png", 150, 300, 5, true, 0, Scale::Foam},
    {"foamSpots[9]", "", "Spa_shampoo_particle.png", 560, 290, 5, true, 0, Scale::Foam},
    {"maskLayer", "", "Cream1.png", 354, 580, 0, true, 255, Scale::Design},
    {"browStrands[0]", "", "Upr-Hai-1.png", 290, 634, 4, true, 255, Scale::Design},
    {"browStrands[5]", "", "Upr-Hai-6.png", 190, 644, 4, true, 255, Scale::Design},
    {"browStrands[6]", "", "Dawonr-Hai-1.png", 285, 608, 4, true, 255, Scale::Design},
    {"browStrands[9]", "", "Dawonr-Hai-4.png", 210, 624, 4, true, 255, Scale::Design},
    {"browStrands[10]", "", "Up-Hair-1.png", 400, 640, 4, true, 255, Scale::Design},
    {"browStrands[14]", "", "Up-Hair-5.png", 480, 672, 4, true, 255, Scale::Design},
    {"browStrands[15]", "", "Dawonn-Hair-1.png", 410, 615, 4, true, 255, Scale::Design},
    {"browStrands[18]", "", "Dawonn-Hair-4.png", 500, 654, 4, true, 255, Scale::Design},
    {"faceSlices[0]", "", "character-cucumber.png", 250, 550, 5, false, 255, Scale::Design},
    {"faceSlices[1]", "", "character-cucumber.png", 460, 550, 5, false, 255, Scale::Design},
    {"eyeTargets[0]", "", "loc.png", 200, 550, 4, false, 255, Scale::Marker, 0.8f},
    {"eyeTargets[1]", "", "loc.png", 520, 550, 4, false, 255, Scale::Marker, 0.8f},
    {"sliceCarrier", "", "loc.png", 350, 100, 7, false, 255, Scale::Marker},
    {"sliceCarrierSpare", "", "loc.png", 540, 100, 7, false, 255, Scale::Marker},
    {"dryTarget", "", "loc.png", 380, 800, 20, false, 255, Scale::Marker},
    {"conditionerFoam", "", "cundis.png", 4000, 5500, 5, true, 0, Scale::Design},
    {"showerSpray", "", "", 20000, 20000, 7, true, 255, Scale::Window},
    {"dryerBlow", "", "", 14000, 14000, 5, true, 255, Scale::Window},
    {"steamPuff", "", "", 13000, 13000, 5, true, 255, Scale::Window},
    {"nextArrow", "", "next.png", 700, 300, 5, true, 255, Scale::Design},
    {"prevArrow", "", "pre.png", 20000, 20000, 5, true, 255, Scale::Window},
    {"revealCover", "", "", 384, 512, 2, true, 255, Scale::Unscaled},
    {"levelMenu", "", "", 80, 850, 500, true, 255, Scale::Unscaled},
    {"nextMenu", "", "", 80, 720, 6, true, 255, Scale::Unscaled},
    {"homeMenu", "", "", 710, 820, 0, true, 255, Scale::Unscaled},
    {"levelButton", "levelMenu", "", 0, 0, 0, true, 255, Scale::Button},
    {"nextButton", "nextMenu", "", 0, 0, 0, true, 255, Scale::Button},
    {"homeBadge", "homeMenu", "", 0, 0, 0, true, 255, Scale::Mean},
    // The strip's pages.
    {"ToolShampoo", "stripPages[0]", "panel-shampoo.png", 150, 140, 500, true, 255, Scale::Design},
    {"ToolShampooShower", "stripPages[0]", "Panel-Shower1.png", 600, 140, 500, true, 255, Scale::Design},
    {"ToolConditioner", "stripPages[1]", "panel-conditioner.png", 150, 150, 5, true, 255, Scale::Design},
    {"ToolConditionerShower", "stripPages[1]", "Panel-Shower2.png", 600, 140, 10, true, 255, Scale::Design},
    {"ToolDryer", "stripPages[2]", "panel-dryer.png", 150, 140, 0, true, 255, Scale::Design},
    {"ToolTowel", "stripPages[2]", "panel-towel.png", 600, 70, 0, true, 255, Scale::Design},
    {"ToolMaskBowl", "stripPages[3]", "buttey-cream.png", 150, 140, 0, true, 255, Scale::Design},
    {"ToolMaskBrush", "stripPages[3]", "bru.png", 300, 70, 10, true, 255, Scale::Design},
    {"ToolMaskShower", "stripPages[3]", "Panel-Shower3.png", 600, 140, 10, true, 255, Scale::Design},
    {"ToolCreamBowl", "stripPages[4]", "buttey-cream2.png", 120, 100, 0, true, 255, Scale::Design},
    {"ToolCreamBrush", "stripPages[4]", "brus2.png", 350, 80, 0, true, 255, Scale::Design},
    {"ToolCreamShower", "stripPages[4]", "Panel-Shower4.png", 600, 140, 10, true, 255, Scale::Design},
    {"ToolSteamer", "stripPages[5]", "Penal-Steam.png", 110, 150, 0, true, 255, Scale::Design},
    {"ToolPimpleRemover", "stripPages[5]", "pimple-remover-with-Sado.png", 380, 80, 0, true, 255,
     Scale::Design},
    {"ToolDotRemover", "stripPages[5]", "Pimpal-Dot-Remover-Stik With Sado.png", 530, 80, 0, true, 255,
     Scale::Design},
    {"ToolHoneyBrush", "stripPages[6]", "Brush-With-Sado.png", 200, 50, 0, true, 255, Scale::Design},
    {"ToolHoneyShower", "stripPages[6]", "Panel-Shower3.png", 650, 140, 10, true, 255, Scale::Design},
    {"ToolEyebrowRemover", "stripPages[7]", "eyebrow-remover-animation-1.png", 550, 70, 0, true, 255,
     Scale::Design},
    {"ToolShadeStick", "stripPages[7]", "eye-blackag-stick--panel.png", 150, 70, 0, true, 255, Scale::Design},
    {"honeyBowl", "stripPages[6]", "Honey-Lemone.png", 100, 100, 0, true, 255, Scale::Design},
    {"cucumberPlate", "stripPages[6]", "cucumber-pleat.png", 480, 80, 0, true, 255, Scale::Design},
    {"plateSlices[0]", "stripPages[6]", "cucumber-1.png", 480, 80, 4, true, 255, Scale::Design},
    {"plateSlices[1]", "stripPages[6]", "cucumber-2.png", 480, 80, 4, true, 255, Scale::Design},
    {"maskBrushTip", "stripPages[3]", "loc.png", 300, 80, 0, false, 255, Scale::Marker},
    {"creamBrushTip", "stripPages[4]", "loc.png", 350, 100, 0, false, 255, Scale::Marker},
    {"pimpleTip", "stripPages[5]", "loc.png", 280, 100, 0, false, 255, Scale::Marker, 0.6f},
    {"dotTip", "stripPages[5]", "loc.png", 490, 100, 0, false, 255, Scale::Marker, 0.6f},
    {"honeyBrushTip", "stripPages[6]", "loc.png", 160, 50, 0, false, 255, Scale::Marker},
    {"sliceGrabs[0]", "stripPages[6]", "loc.png", 425, 100, 4, false, 255, Scale::Marker, 1.4f},
    {"sliceGrabs[1]", "stripPages[6]", "loc.png", 530, 100, 4, false, 255, Scale::Marker, 1.4f},
    {"shadeTip", "stripPages[7]", "loc.png", 70, 70, 0, false, 255, Scale::Marker},
    {"browTip", "stripPages[7]", "loc.png", 450, 70, 0, false, 255, Scale::Marker, 0.6f},
};

}  // namespace

// Unequal scales make a swapped axis or a forgotten scale show up, which a window in the design's
// own proportions would hide.
TEST_F(SalonTest, EveryNodeIsBuiltWhereItBelongsOnAnUnevenWindow) {
    // The size must be set before the scene is made, because the build works out positions and
    // scales from it.
    setWindowSize(1536, 1280);
    // The design is 768 by 1024: 1536 / 768 = 2, 1280 / 1024 = 1.25, and their mean is 1.625.
    const float sx = 2, sy = 1.25f, sm = 1.625f;
    runScene(makeovertheam::scene());
    makeovertheam* s = salon();
    ASSERT_NE(s, nullptr);

    for (const Expected& e : kNodes) {
        SCOPED_TRACE(e.name);
        vx::Node* node = findNamed(s, e.name);
        // An ASSERT, since the lines below use the node; a missing one ends the whole test, under
        // the name given by the trace.
        ASSERT_NE(node, nullptr);
        vx::Node* parent = node->getParent();
        ASSERT_NE(parent, nullptr);
        // An empty string's first character is the zero terminator, so this is false for rows
        // whose parent is the salon layer itself.
        if (*e.parent) {
            EXPECT_EQ(parent->getName(), e.parent);
        } else {
            EXPECT_EQ(parent, s);
        }
        if (*e.image) {
            EXPECT_TRUE(shows(dynamic_cast<vx::Sprite*>(node), e.image));
        }

        // Parked nodes sit at plain window coordinates: prevArrow is expected at exactly 20000,
        // while foamSpots[0] at (150, 300) becomes (300, 375).
        const bool window = e.scale == Scale::Window;
        EXPECT_FLOAT_EQ(node->getPositionX(), window ? e.x : e.x * sx);
        EXPECT_FLOAT_EQ(node->getPositionY(), window ? e.y : e.y * sy);
        EXPECT_EQ(node->getLocalZOrder(), e.z);
        EXPECT_EQ(node->isVisible(), e.visible);
        EXPECT_EQ(int(node->getOpacity()), e.opacity);
        // Starts from the Design and Marker rule, which the next three lines replace for the other
        // kinds. An eye target with factor 0.8 gives 2 * 0.8 = 1.6 across and 1.25 * 0.8 = 1 up.
        float kx = sx * e.factor, ky = sy * e.factor;
        // Foam stays round on any window: 5 * 1.625 = 8.125 both ways.
        if (e.scale == Scale::Foam) kx = ky = 5 * sm;
        if (e.scale == Scale::Mean) kx = ky = sm;
        // Only the height changes: 0.8 * 1.25 = 1, with the width still at 2.
        if (e.scale == Scale::Button) ky = 0.8f * sy;
        if (e.scale != Scale::Window && e.scale != Scale::Unscaled) {
            EXPECT_FLOAT_EQ(node->getScaleX(), kx);
            EXPECT_FLOAT_EQ(node->getScaleY(), ky);
        }
    }
    // The particles are scaled too, the air turned to blow sideways.
    EXPECT_FLOAT_EQ(s->showerSpray->getScaleX(), sx);
    EXPECT_FLOAT_EQ(s->steamPuff->getScaleY(), sy);
    EXPECT_FLOAT_EQ(s->dryerBlow->getRotation(), -90);
    EXPECT_EQ(s->levelMenu->getTag(), 1001);
    // The cover is one pixel per window unit, blending over what lies under it.
    EXPECT_EQ(s->revealCover->pixelsWide(), 1536);
    // The cover is made at the window's size instead of being stretched, which is why its row is
    // marked Unscaled.
    EXPECT_EQ(s->revealCover->pixelsHigh(), 1280);
    EXPECT_EQ(s->revealCover->getSprite()->getBlendFunc(), vx::BlendFunc::alphaBlend());
    // The eraser hides behind the background: scale 3 whatever the window, erasing alpha.
    ASSERT_NE(s->eraser, nullptr);
    EXPECT_EQ(s->eraser->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(s->eraser->getScale(), 3);
    // Far outside the window, so the eraser rubs out nothing until it is moved.
    EXPECT_EQ(s->eraser->getPosition(), vx::Vec2(100000, 100000));
    // The source adds nothing and what is already there is multiplied by one minus the source's
    // alpha: an opaque eraser pixel clears the target completely, a half-transparent one leaves
    // half.
    EXPECT_EQ(s->eraser->getBlendFunc(), (vx::BlendFunc{vx::blend::kZero, vx::blend::kOneMinusSrcAlpha}));
    // Nineteen strands and nine pimples with their marks, every one named.
    for (int i = 0; i < 19; ++i)
        EXPECT_NE(findNamed(s, "browStrands[" + std::to_string(i) + "]"), nullptr) << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s->pimples[i]->getTag(), -1) << i;
}

// Follows the strip from its first position to rest. The page number is already 1 while page eight
// is still in view.
TEST_F(SalonTest, TheStripShowsPageEightFirstAndSlidesToPageOneInOneAndAHalfSeconds) {
    runScene(makeovertheam::scene());
    makeovertheam* s = salon();
    EXPECT_EQ(s->state().currentPage, 1);
    EXPECT_EQ(s->toolStrip->getLocalZOrder(), 7);
    // A fixed width, not the sum of the pages: eight pages of 768 take up only 6144.
    EXPECT_FLOAT_EQ(s->toolStrip->getContentSize().width, 8464);
    EXPECT_FLOAT_EQ(s->toolStrip->getContentSize().height, 300);
    // The strip and its pages are invisible backing; the tools on them keep their own opacity of
    // 255, as kNodes shows.
    EXPECT_EQ(s->toolStrip->getOpacity(), 0);
    for (int k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(s->stripPages[k]->getPositionX(), k * 768.0f) << k;
        EXPECT_EQ(s->stripPages[k]->getContentSize(), vx::Size(768, 300)) << k;
        EXPECT_EQ(s->stripPages[k]->getOpacity(), 0) << k;
    }
    // Page eight starts at 7 * 768 = 5376 inside the strip, so this offset brings it to the
    // window's left edge.
    EXPECT_FLOAT_EQ(s->toolStrip->getPositionX(), -5376);
    seconds(0.75f);
    // Half of the way is 2688. At a steady pace the strip covers about 60 units in a sixtieth of a
    // second, so a tolerance of 70 allows for roughly one frame.
    EXPECT_NEAR(s->toolStrip->getPositionX(), -5376 / 2.0f, 70);
    // 0.75 + 0.8 = 1.55 seconds, just past the end of the slide.
    seconds(0.8f);
    EXPECT_EQ(s->toolStrip->getPosition(), vx::Vec2(0, 0));
}

// The pictures are numbered against the girls: girl 1 has charac-4 and girl 4 has charac-1.
// Numbers outside 1 to 4 give no body picture, but the salon must still be built.
TEST_F(SalonTest, OnlyTheBodyPictureDependsOnTheGirl) {
    const struct {
        int girl;
        // nullptr means that no body is expected.
        const char* body;
    } girls[] = {{1, "charac-4.png"}, {2, "charac-3.png"}, {3, "charac-2.png"},
                 {4, "charac-1.png"}, {0, nullptr},        {5, nullptr}};
    for (const auto& g : girls) {
        SCOPED_TRACE(g.girl);
        makeovertheam* s = open(g.girl);
        ASSERT_NE(s, nullptr);
        if (g.body) {
            EXPECT_TRUE(shows(s->girlImage, g.body));
        } else {
            EXPECT_EQ(s->girlImage, nullptr);
            // The field being null is not enough; no such node may hang in the tree either.
            EXPECT_EQ(findNamed(s, "girlImage"), nullptr);
        }
        // The face parts have the same places for every number, even when there is no body under
        // them.
        EXPECT_EQ(s->faceDot->getPosition(), vx::Vec2(360, 460));
        EXPECT_EQ(s->pimples[3]->getPosition(), vx::Vec2(450, 450));
        vx::Director::instance().reset();
    }
}

TEST_F(SalonTest, TheBuildHidesTheMoreButtonReportsTheScreenAndRefusesThePopupInThatOrder) {
    // Any value but 0 would do; it lets the check below see that the build cleared it.
    navigate = 7;
    runScene(makeovertheam::scene());
    std::vector<std::string> calls;
    // Only sendScreen is joined with its first argument, as the screen's name matters there; args
    // is tested for being empty before its first element is read.
    for (const vx::HostCall& c : hostCalls())
        calls.push_back(c.method == "sendScreen" && !c.args.empty() ? c.method + " " + c.args[0].asString()
                                                                    : c.method);
    // Comparing whole lists checks the order and also that no further host call was made.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"hideMore", "sendScreen Vexorial_makeovertheam", "mainScreenFalse"}));
    EXPECT_EQ(navigate, 0);
    EXPECT_TRUE(salon()->isTouchEnabled());
    EXPECT_TRUE(salon()->isKeypadEnabled());
}

// Guards the values that the tools' steps count on at the first touch; a changed default would
// alter play without any build error.
TEST_F(SalonTest, StateStartsAtItsStartValues) {
    makeovertheam* s = open();
    const SalonToolState& st = s->state();
    EXPECT_EQ(st.activeTool, ToolNone);
    EXPECT_EQ(st.toolHeld, 0);
    for (bool done : st.stepDone) EXPECT_FALSE(done);
    EXPECT_EQ(st.loopSoundArmed, 1);
    EXPECT_FALSE(st.productTouched);
    EXPECT_FALSE(st.shampoo.foamTouched);
    for (int level : st.shampoo.foamLevels) EXPECT_EQ(level, 0);
    EXPECT_EQ(st.conditioner.conditionerLevel, 0);
    EXPECT_EQ(st.conditioner.conditionerGrowing, 1);
    EXPECT_TRUE(st.conditioner.conditionerLevelUnread);
    EXPECT_EQ(st.conditioner.conditionerUnplaced, 1);
    // These gates start at 0 and the ones in the next group at 1, so a gate's number means nothing
    // without knowing its tool. The honey gate, for one, goes to 1 once the brush has painted.
    for (int v : {st.conditioner.conditionerRinse, st.mask.maskRinse, st.cream.creamRinse,
                  st.honey.honeyRinse, st.steamer.spotLevel, st.shadeStick.leftShadeLevel,
                  st.shadeStick.rightShadeLevel, st.shampoo.shampooGate, st.conditioner.conditionerGate,
                  st.mask.maskGate, st.cream.creamGate, st.honey.honeyGate, st.eyebrowRemover.browToolTurned,
                  st.shadeStick.shadeToolTurned, st.slices.sliceSettled, st.slices.cucumberTimerIdle})
        EXPECT_EQ(v, 0);
    for (int v : {st.shadeStick.leftShadeFading, st.shadeStick.rightShadeFading, st.steamer.steamGate,
                  st.pimpleRemover.pimpleGate, st.dotRemover.dotGate, st.eyebrowRemover.browGate,
                  st.shadeStick.leftShadeGate, st.shadeStick.rightShadeGate})
        EXPECT_EQ(v, 1);
    EXPECT_FALSE(st.slices.leftSliceUsed);
    EXPECT_FALSE(st.slices.rightSliceUsed);
    EXPECT_EQ(st.strokeFrom, vx::Vec2(0, 0));
    EXPECT_EQ(st.strokeTo, vx::Vec2(0, 0));
    // Neither burst exists before something in the salon sets it off, so code that uses them has
    // to expect null.
    EXPECT_EQ(s->starBurst(), nullptr);
    EXPECT_EQ(s->phaseBurst(), nullptr);
}

// Taps the exact middle of the badge and expects no change of scene, no sound and a menu that is
// still waiting for a touch.
TEST_F(SalonTest, TheHomeBadgeShowsButNeverReacts) {
    makeovertheam* s = open();
    EXPECT_TRUE(s->homeBadge->isVisible());
    EXPECT_EQ(s->homeMenu->getPosition(), vx::Vec2(710, 820));
    vx::Scene* before = runningScene();
    clearAudio();
    tap(710, 820);
    frames(2);
    EXPECT_EQ(runningScene(), before);
    EXPECT_TRUE(audioCalls().empty());
    EXPECT_EQ(s->homeMenu->getState(), vx::MenuState::Waiting);
}

// Breaks a tool, a face layer and a particle list in three ways: bytes that are no picture, an
// empty file and a plist cut off before its end. The build must leave those fields null and carry
// on.
TEST_F(SalonTest, MissingArtIsLoggedAndTheSalonStillPlays) {
    // Broken pictures in the test's own folder hide the good ones.
    writeAsset("panel-shampoo.png", "not a picture");
    writeAsset("FACE-DOT.png", "");
    writeAsset("starsExplosion.plist", "<plist><dict>");
    makeovertheam* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tool(ToolShampoo), nullptr);
    EXPECT_EQ(s->faceDot, nullptr);
    EXPECT_NE(s->tool(ToolShampooShower), nullptr);

    // The page's other tool and the steamer (whose layer is missing) still work.
    land(600, 140);
    // Looking for the touched tool has to step over the page's null entry and still find the
    // shower.
    EXPECT_EQ(s->state().activeTool, ToolShampooShower);
    moveTo(150, 300);
    lift(150, 300);
    goToPage(6);
    land(110, 150);
    EXPECT_EQ(s->state().activeTool, ToolSteamer);
    moveTo(360, 460);  // no layer: the step is done at once, with no burst to show
    EXPECT_TRUE(s->state().stepDone[6]);
    lift(360, 460);
    EXPECT_EQ(s->starBurst(), nullptr);
}

// The list is exactly what the build loads besides its particles' pictures (named in their plists),
// so the girl selection decodes nothing the salon does not use, and misses nothing it does.
TEST_F(SalonTest, ThePicturesDecodedAheadAreWhatTheBuildLoads) {
    for (int girl = 1; girl <= 4; ++girl) {
        SCOPED_TRACE(girl);
        const std::vector<std::string> files = makeovertheam::pictureFiles(girl);
        // Empties the cache so that it holds just what this build loads, with nothing left from
        // the girl before.
        vx::TextureCache::instance().removeAllTextures();
        makeovertheam* s = open(girl);
        ASSERT_NE(s, nullptr);
        // A set, because two names may lead to one texture, which the cache counts once.
        std::set<const vx::Texture2D*> loaded;
        for (const std::string& f : files) {
            const vx::Texture2D* t = vx::TextureCache::instance().textureForKey(f);
            EXPECT_NE(t, nullptr) << f << " is listed, not loaded";
            loaded.insert(t);
        }
        // The particles' pictures are not in the list, so they are added here to make the totals
        // comparable; a system that failed to load is passed over.
        for (const vx::ParticleSystem* p : {s->dryerBlow, s->steamPuff, s->showerSpray})
            if (p) loaded.insert(p->getTexture());
        EXPECT_EQ(vx::TextureCache::instance().count(), loaded.size())
            << "the build loads pictures the list does not name";
        vx::Director::instance().reset();
    }
}

// Two ways out of the girl selection: into the salon, which takes the pictures it needs, and to an
// empty scene, which takes none. Nothing may be left waiting after either.
TEST_F(SalonTest, TheGirlSelectionHasTheSalonsPicturesDecodedAndDropsWhatTheSalonDidNotTake) {
    auto& prefetcher = vx::ImagePrefetcher::instance();
    std::set<std::string> found;
    // Collects full paths in a set, so names that lead to the same file count once and files that
    // are not found do not count, to match the number of pictures waiting.
    for (const std::string& f : makeovertheam::pictureFiles(0))
        if (!vx::FileSystem::instance().findFile(f).empty())
            found.insert(vx::FileSystem::instance().findFile(f));
    // Keeps the comparison below from passing with next to nothing found on both sides.
    ASSERT_GT(found.size(), 40u);
    runScene(playgame::scene());
    frames(2);
    EXPECT_EQ(prefetcher.waiting(), found.size());
    // Without textures in the cache the salon has to get its pictures anew, and so takes those
    // waiting in the prefetcher.
    vx::TextureCache::instance().removeAllTextures();
    // The chosen girl is a global and has to be set before the salon's scene is made.
    checkgirl1 = 2;
    vx::Director::instance().replaceScene(makeovertheam::scene());
    frames(2);
    EXPECT_NE(salon(), nullptr);
    EXPECT_EQ(prefetcher.waiting(), 0u) << "the salon took its own, the selection's exit dropped the rest";
    vx::Director::instance().reset();

    // The selection is entered afresh and fills the prefetcher again; this time the drop on exit
    // must clear all of it.
    runScene(playgame::scene());
    frames(2);
    EXPECT_GT(prefetcher.waiting(), 0u);
    vx::Director::instance().replaceScene(vx::Scene::create());  // the back key's way home
    frames(1);
    EXPECT_EQ(prefetcher.waiting(), 0u);
}
