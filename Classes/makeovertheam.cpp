// The salon's build, the snapshot-and-erase cover, its buttons and the completion check.
#include "makeovertheam.h"

#include <algorithm>
#include <cmath>

#include "DesignSpace.h"
#include "Dressup.h"
#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "LookPhoto.h"
#include "SceneFactory.h"
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "TIVImage.h"
#include "TIVLayer.h"
#include "TIVMemoryManagement.h"
#include "TIVMoveTo.h"
#include "TIVNavigation.h"
#include "TIVParticle.h"
#include "TIVRepeatForever.h"
#include "TIVScaleTo.h"
#include "TIVSequence.h"
#include "TIVSound.h"
#include "TIVString.h"
#include "TIVTimer.h"
#include "demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "playgame.h"

namespace {

// A call through a function pointer can't use default arguments, so every call below spells out
// all of them. The auto also needs addPicture to have a single overload.
constexpr auto addPicture = &DesignSpace::addPicture;
constexpr auto addParticle = &DesignSpace::addParticle;

struct Point {
    float x, y;
};

// Pimples and their marks share these points.
constexpr Point kPimplePoints[9] = {{340, 610}, {260, 680}, {385, 730}, {450, 450}, {480, 490},
                                    {280, 380}, {300, 440}, {210, 470}, {380, 320}};
// buildFace() walks this table with a fixed count of ten, so the loop there has to change with it.
constexpr Point kFoamPoints[10] = {{150, 300}, {100, 450}, {110, 600}, {130, 780}, {300, 780},
                                   {480, 780}, {630, 740}, {650, 600}, {600, 420}, {560, 290}};

// One run of eyebrow hairs. The pattern is numbered from 1, so picture n stands at points[n - 1];
// entries past count are zero and are not read, and count may not exceed 6.
struct StrandGroup {
    const char* pattern;
    int count;
    Point points[6];
};
// The groups are laid end to end in browStrands: 6 + 4 + 5 + 4 = 19 strands, at indexes 0-5, 6-9,
// 10-14 and 15-18. Changing a count or the order of the groups shifts the indexes after it.
constexpr StrandGroup kStrandGroups[4] = {
    {"Upr-Hai-%d.png", 6, {{290, 634}, {270, 638}, {250, 642}, {230, 646}, {210, 648}, {190, 644}}},
    {"Dawonr-Hai-%d.png", 4, {{285, 608}, {265, 616}, {240, 622}, {210, 624}}},
    {"Up-Hair-%d.png", 5, {{400, 640}, {420, 652}, {440, 664}, {460, 670}, {480, 672}}},
    {"Dawonn-Hair-%d.png", 4, {{410, 615}, {440, 635}, {470, 647}, {500, 654}}},
};

// The build's pictures, named once for the build and for pictureFiles().
constexpr const char* kBackground = "makeover-background.jpg";
constexpr const char* kFaceBlackag = "FACE-BLACKAG.png";
constexpr const char* kFaceDot = "FACE-DOT.png";
constexpr const char* kLeftShade = "LEFT.png";
constexpr const char* kRightShade = "RIGHT.png";
constexpr const char* kWashHair = "wash-hair.png";
constexpr const char* kPimpleMark = "PIMPALS-DOT.png";
constexpr const char* kPimple = "PIMPALS.png";
constexpr const char* kProductsPanel = "products-panel.png";
constexpr const char* kFoamSpot = "Spa_shampoo_particle.png";
constexpr const char* kMask = "Cream1.png";
constexpr const char* kFaceSlice = "character-cucumber.png";
constexpr const char* kMarker = "loc.png";
constexpr const char* kConditionerFoam = "cundis.png";
constexpr const char* kHoneyBowl = "Honey-Lemone.png";
constexpr const char* kCucumberPlate = "cucumber-pleat.png";
constexpr const char* kPlateSlice1 = "cucumber-1.png";
constexpr const char* kPlateSlice2 = "cucumber-2.png";
constexpr const char* kNextButton = "next1.png";
constexpr const char* kHomeButton = "home1.png";
constexpr const char* kEraser = "fire.png";
constexpr const char* kLevelButton = "menu1.png";
constexpr const char* kNextArrow = "next.png";
constexpr const char* kPrevArrow = "pre.png";

// Indexed by girl number minus one, and the file numbers run the other way: girl 1 is
// charac-4.png, girl 4 is charac-1.png.
const char* const kGirlImages[4] = {"charac-4.png", "charac-3.png", "charac-2.png", "charac-1.png"};

}  // namespace

// --- Creation

vx::Scene* makeovertheam::scene() {
    return SceneFactory<makeovertheam>::scene();
}

makeovertheam* makeovertheam::create() {
    return SceneFactory<makeovertheam>::create();
}

makeovertheam::~makeovertheam() = default;

// A girl of 1 to 4 lists only her picture and 0 lists all four; another value lists none of them
// but still the rest. A picture added to the build belongs here too, at the place where the build
// loads it.
std::vector<std::string> makeovertheam::pictureFiles(int girl) {
    // In the order the build loads them, so the first decoded are the first needed.
    std::vector<std::string> files = {kBackground};
    for (int g = 1; g <= 4; ++g)
        if (girl == g || girl == 0) files.push_back(kGirlImages[g - 1]);
    for (const char* f : {kFaceBlackag, kFaceDot, kLeftShade, kRightShade, kWashHair, kPimpleMark, kPimple,
                          kProductsPanel, kFoamSpot, kMask})
        files.push_back(f);
    for (const StrandGroup& group : kStrandGroups)
        for (int n = 1; n <= group.count; ++n)
            files.push_back(TIVString::stringWithFormat(group.pattern, n)->fetchstring());
    for (const char* f :
         {kFaceSlice, kMarker, kConditionerFoam, kHoneyBowl, kCucumberPlate, kPlateSlice1, kPlateSlice2})
        files.push_back(f);
    // Rows without an image become markers in buildStrip() and use kMarker, which is already in
    // the list.
    for (const ToolRow& row : toolTable())
        if (row.image) files.push_back(row.image);
    for (const char* f : {kNextButton, kHomeButton, kEraser, kLevelButton, kNextArrow, kPrevArrow})
        files.push_back(f);
    return files;
}

void makeovertheam::onEnterTransitionDidFinish() {
    vx::Layer::onEnterTransitionDidFinish();
    // onclicknext() leads to Dressup, so its pictures are fetched while the player works here.
    // Starting only after the transition keeps that work out of the animation.
    TIVMemoryManagement::prefetchImages(Dressup::pictureFiles());
}

void makeovertheam::onExit() {
    // Ends the fetch begun in onEnterTransitionDidFinish(), whichever way the scene is left.
    TIVMemoryManagement::cancelPrefetch();
    vx::Layer::onExit();
}

bool makeovertheam::init() {
    if (!vx::Layer::init()) return false;
    demoClass::TIVPromotion_HideMoreButton();
    setKeypadEnabled(true);
    setTouchEnabled(true);

    navigate = 0;
    // The scales come before the build steps, which multiply by them for almost every size they
    // set.
    sx_ = DesignSpace::scaleX();
    sy_ = DesignSpace::scaleY();
    sm_ = DesignSpace::scaleMean();

    buildFace();
    buildStrip();

    // The emitters are created now but parked far outside the window, in raw window units, until
    // something moves them into view.
    dryerBlow =
        addParticle(this, "make_dry_particle.plist", vx::Vec2(14000, 14000), sx_, sy_, 5, "dryerBlow");
    if (dryerBlow) dryerBlow->setRotation(-90);
    steamPuff = addParticle(this, "steam.plist", vx::Vec2(13000, 13000), sx_, sy_, 5, "steamPuff");

    buildButtons();
    // Has to follow buildFace(): the cover is painted at once from the background and girl
    // pictures made there.
    buildCover();

    GoogleAnalytics::sendScreen("Vexorial_makeovertheam");
    demoClass::TIVPromotion_ShowHomeScreenPopup(false);

    levelButton = vx::MenuItemImage::create(kLevelButton, kLevelButton, this,
                                            vx_menu_selector(makeovertheam::method_level));
    if (levelButton) {
        levelButton->setName("levelButton");
        levelButton->setScaleX(sx_);
        levelButton->setScaleY(0.8f * sy_);
        levelMenu = vx::Menu::createWithItem(levelButton);
    }
    if (levelMenu) {
        levelMenu->setName("levelMenu");
        levelMenu->setTag(1001);
        levelMenu->setPosition(design(80, 850));
        addChild(levelMenu, 500);
    }

    // The strip comes to rest on page 1, which has a next page but none before it, so only this
    // arrow starts on screen and the other is parked.
    nextArrow = addPicture(this, kNextArrow, design(700, 300), sx_, sy_, 5, "nextArrow");
    prevArrow = addPicture(this, kPrevArrow, vx::Vec2(20000, 20000), sx_, sy_, 5, "prevArrow");

    // Completion is polled: the callback looks at the step flags on each tick, so code that
    // finishes a step only has to set its flag.
    TIVTimer::TIVSchedule(this, vx_schedule_selector(makeovertheam::method_zoom_in_zoom_out));
    return true;
}

// A hidden "loc.png" marker: only its bounding box is used.
static TIVImage* addMarker(vx::Node* parent, vx::Vec2 at, float sx, float sy, float factor, int z,
                           const std::string& name) {
    // The factor sizes the marker's hit box: 0.6 makes a fine tip, 1.4 a generous grab area.
    TIVImage* marker = addPicture(parent, kMarker, at, factor * sx, factor * sy, z, name);
    if (marker) marker->applyHidden(true);
    return marker;
}

static std::string indexed(const char* field, int i) {
    // Gives array members readable node names, such as "pimples[3]".
    return std::string(field) + "[" + std::to_string(i) + "]";
}

// Builds the face in layers. The background, girl and cream mask have z 0, below the cover at z 2,
// while pimples, shades, brows and hair lie above it at 3 to 5. The cover shows a copy of the bare
// face, so the mask appears only where the cover is rubbed away; raising the mask to z 2 or more
// would break that.
void makeovertheam::buildFace() {
    background = addPicture(this, kBackground, design(384, 512), sx_, sy_, 0, "background");
    // For any other value no girl picture is added; reset() tests for that before drawing her.
    if (checkgirl1 >= 1 && checkgirl1 <= 4)
        girlImage = addPicture(this, kGirlImages[checkgirl1 - 1], design(384, 512), sx_, sy_, 0, "girlImage");

    faceBlackag = addPicture(this, kFaceBlackag, design(360, 540), sx_, sy_, 4, "faceBlackag");
    faceDot = addPicture(this, kFaceDot, design(360, 460), sx_, sy_, 4, "faceDot");
    leftShade = addPicture(this, kLeftShade, design(257, 532), sx_, sy_, 4, "leftShade");
    setAlpha(leftShade, 255);
    rightShade = addPicture(this, kRightShade, design(465, 532), sx_, sy_, 4, "rightShade");
    setAlpha(rightShade, 255);
    hairImage = addPicture(this, kWashHair, design(392, 462), sx_, sy_, 5, "hairImage");

    // Marks and pimples share points and z, so the order of adding decides which is on top. The
    // marks go first, and each comes into view once the pimple over it is gone.
    for (int i = 0; i < 9; ++i)
        pimpleMarks[i] = addPicture(this, kPimpleMark, design(kPimplePoints[i].x, kPimplePoints[i].y), sx_,
                                    sy_, 3, indexed("pimpleMarks", i));
    for (int i = 0; i < 9; ++i)
        pimples[i] = addPicture(this, kPimple, design(kPimplePoints[i].x, kPimplePoints[i].y), sx_, sy_, 3,
                                indexed("pimples", i));

    productsPanel = addPicture(this, kProductsPanel, design(385, 80), sx_, sy_, 6, "productsPanel");

    for (int i = 0; i < 10; ++i) {
        // The mean scale is used for both axes, which keeps the foam's proportions on screens of
        // another shape. The spots start fully transparent.
        foamSpots[i] = addPicture(this, kFoamSpot, design(kFoamPoints[i].x, kFoamPoints[i].y), 5 * sm_,
                                  5 * sm_, 5, indexed("foamSpots", i));
        setAlpha(foamSpots[i], 0);
    }

    // Added with z 0 after the girl, so it is drawn over her but under the cover.
    maskLayer = addPicture(this, kMask, design(354, 580), sx_, sy_, 0, "maskLayer");

    int strand = 0;
    // The strand index runs on across the groups while n restarts at 1: "Up-Hair-1.png", the first
    // of the third group, becomes browStrands[10].
    for (const StrandGroup& group : kStrandGroups) {
        for (int n = 1; n <= group.count; ++n, ++strand) {
            TIVString* file = TIVString::stringWithFormat(group.pattern, n);
            const Point p = group.points[n - 1];
            browStrands[strand] = addPicture(this, file->fetchstring(), design(p.x, p.y), sx_, sy_, 4,
                                             indexed("browStrands", strand));
        }
    }

    const Point slicePoints[2] = {{250, 550}, {460, 550}};
    const Point eyePoints[2] = {{200, 550}, {520, 550}};
    for (int i = 0; i < 2; ++i) {
        // The slices already lie in place on the face but hidden. The eye targets below are
        // separate boxes set further out: x 200 against 250 on the left, 520 against 460 on the
        // right.
        faceSlices[i] = addPicture(this, kFaceSlice, design(slicePoints[i].x, slicePoints[i].y), sx_, sy_, 5,
                                   indexed("faceSlices", i));
        if (faceSlices[i]) faceSlices[i]->applyHidden(true);
    }
    for (int i = 0; i < 2; ++i)
        eyeTargets[i] = addMarker(this, design(eyePoints[i].x, eyePoints[i].y), sx_, sy_, 0.8f, 4,
                                  indexed("eyeTargets", i));

    sliceCarrier = addMarker(this, design(350, 100), sx_, sy_, 1, 7, "sliceCarrier");
    // The slice in the finger is drawn at the size it lands at on the eye: the carrier's own small
    // box is what decides where it lands, so the slice's picture rides on it as a child.
    if (sliceCarrier) {
        const vx::Size box = sliceCarrier->getContentSize();
        // The child's scale is 1 because the carrier is already scaled by sx_ and sy_; scaling
        // here again would apply them twice. Its position is the middle of the carrier's unscaled
        // content box.
        carriedSlice = addPicture(sliceCarrier, kFaceSlice, vx::Vec2(box.width / 2, box.height / 2), 1, 1, 1,
                                  "carriedSlice");
    }
    sliceCarrierSpare = addMarker(this, design(540, 100), sx_, sy_, 1, 7, "sliceCarrierSpare");
    dryTarget = addMarker(this, design(380, 800), sx_, sy_, 1, 20, "dryTarget");

    conditionerFoam = addPicture(this, kConditionerFoam, design(4000, 5500), sx_, sy_, 5, "conditionerFoam");
    setAlpha(conditionerFoam, 0);

    showerSpray =
        addParticle(this, "shower_view1_particle.plist", vx::Vec2(20000, 20000), sx_, sy_, 7, "showerSpray");
}

// Lays eight pages, each one design width of 768, side by side on one strip, then hangs the tools
// on them. Moving the strip by 768 * sx_ changes the page shown.
void makeovertheam::buildStrip() {
    toolStrip = TIVLayer::layerAdd(this, 100, 100, 100, 0, 8464 * sx_, 300 * sy_);
    toolStrip->setName("toolStrip");
    for (int k = 0; k < 8; ++k) {
        stripPages[k] = TIVLayer::layerAdd(toolStrip, 0, 0, 0, 0, 768 * sx_, 300 * sy_);
        stripPages[k]->setName(indexed("stripPages", k));
        // Page k + 1 starts at k * 768, so the last one starts at 7 * 768 = 5376. The strip
        // position -5376 below cancels exactly that and brings page 8 to the window's left edge.
        stripPages[k]->applyPosition(k * 768 * sx_, 0);
    }
    // Shows page 8 first and slides to page 1.
    toolStrip->applyPosition(-5376 * sx_, 0);
    toolStrip->applyAction(TIVMoveTo::applyMove(1.5f, 0, 0));
    // Lifts the strip above productsPanel, which has z 6.
    reorderChild(toolStrip, 7);

    // Page 7's pictures lie under its tools.
    vx::Node* page7 = stripPages[6];
    honeyBowl = addPicture(page7, kHoneyBowl, design(100, 100), sx_, sy_, 0, "honeyBowl");
    cucumberPlate = addPicture(page7, kCucumberPlate, design(480, 80), sx_, sy_, 0, "cucumberPlate");
    plateSlices[0] = addPicture(page7, kPlateSlice1, design(480, 80), sx_, sy_, 4, "plateSlices[0]");
    plateSlices[1] = addPicture(page7, kPlateSlice2, design(480, 80), sx_, sy_, 4, "plateSlices[1]");

    for (const ToolRow& row : toolTable()) {
        vx::Node* page = stripPages[row.page - 1];
        // Home points are relative to the page. While a page fills the window its offset and the
        // strip's cancel out, so the same numbers are also the tool's place on screen.
        const vx::Vec2 at = design(row.home.x, row.home.y);
        // Page numbers in the table start at 1. A tool without a picture still gets a node, a
        // hidden marker with an enlarged box, so tools[] can be used alike for both kinds.
        tools[row.tool] = row.image ? addPicture(page, row.image, at, sx_, sy_, row.z, row.name)
                                    : addMarker(page, at, sx_, sy_, 1.4f, row.z, row.name);
    }
    if (TIVImage* remover = tools[ToolPimpleRemover]) remover->applyAnchorPoint(0.5f, 0.5f);
    // Second names for two entries of tools[], not new nodes: moving one moves the other.
    sliceGrabs[0] = tools[ToolLeftSlice];
    sliceGrabs[1] = tools[ToolRightSlice];

    // The tips are separate nodes on the same pages as their tools and are not attached to them,
    // so code that moves a tool has to move its tip as well.
    maskBrushTip = addMarker(stripPages[3], design(300, 80), sx_, sy_, 1, 0, "maskBrushTip");
    creamBrushTip = addMarker(stripPages[4], design(350, 100), sx_, sy_, 1, 0, "creamBrushTip");
    pimpleTip = addMarker(stripPages[5], design(280, 100), sx_, sy_, 0.6f, 0, "pimpleTip");
    dotTip = addMarker(stripPages[5], design(490, 100), sx_, sy_, 0.6f, 0, "dotTip");
    honeyBrushTip = addMarker(stripPages[6], design(160, 50), sx_, sy_, 1, 0, "honeyBrushTip");
    shadeTip = addMarker(stripPages[7], design(70, 70), sx_, sy_, 1, 0, "shadeTip");
    browTip = addMarker(stripPages[7], design(450, 70), sx_, sy_, 0.6f, 0, "browTip");
}

void makeovertheam::buildButtons() {
    nextButton = TIVButtonImage::imageAdd(kNextButton, kNextButton, this,
                                          vx_menu_selector(makeovertheam::onclicknext));
    if (nextButton) {
        nextButton->setName("nextButton");
        nextButton->applyScaleX(sx_);
        nextButton->applyScaleY(0.8f * sy_);
        nextMenu = TIVButton::btnAdd(this, nextButton, nullptr);
    }
    if (nextMenu) {
        nextMenu->setName("nextMenu");
        const vx::Vec2 at = design(80, 720);
        nextMenu->applyPosition(at.x, at.y);
        nextMenu->applyEnabled(true);
        // Puts the button level with productsPanel at z 6 and below the tool strip at 7.
        reorderChild(nextMenu, 6);
    }

    homeBadge = TIVButtonImage::imageAdd(kHomeButton, kHomeButton, this,
                                         vx_menu_selector(makeovertheam::onclickhome2));
    if (homeBadge) {
        homeBadge->setName("homeBadge");
        homeBadge->applyScale(sm_);
        homeMenu = TIVButton::btnAdd(this, homeBadge, nullptr);
    }
    if (homeMenu) {
        homeMenu->setName("homeMenu");
        const vx::Vec2 at = design(710, 820);
        homeMenu->applyPosition(at.x, at.y);
        // The badge is only a picture here: its menu takes no touches and onclickhome2() is empty.
        homeMenu->applyTouchEnabled(false);
    }
}

void makeovertheam::buildCover() {
    eraser = vx::Sprite::create(kEraser);
    if (eraser) {
        eraser->setName("eraser");
        eraser->setScale(3);
        // Multiplies what is already in the cover by 1 - eraser alpha and adds nothing of the
        // eraser itself. Two stamps of alpha 0.5 on one spot take the cover from 1 to 0.5 and then
        // to 0.25.
        eraser->setBlendFunc(vx::BlendFunc{vx::blend::kZero, vx::blend::kOneMinusSrcAlpha});
        // The eraser is a child of the layer but must not be seen there; stamp() moves it only to
        // draw it into the cover.
        eraser->setPosition(100000, 100000);
        addChild(eraser, -1);
    }
    // The cast drops the fraction: a width of 1079.96 becomes 1079.
    const int w = static_cast<int>(768 * sx_);
    const int h = static_cast<int>(1024 * sy_);
    revealCover = vx::RenderTexture::create(w, h);
    if (revealCover) {
        revealCover->setName("revealCover");
        revealCover->setPosition(design(384, 512));
        // Blending by the cover's own alpha is what turns erased spots into holes through which
        // the mask and the girl show.
        if (vx::Sprite* picture = revealCover->getSprite())
            picture->setBlendFunc(vx::BlendFunc{vx::blend::kSrcAlpha, vx::blend::kOneMinusSrcAlpha});
        // z 2 lies between the mask at 0 and the pimples at 3, so erasing uncovers the mask
        // without touching them.
        addChild(revealCover, 2);
    }
    reset();
}

// --- Snapshot and erase

void makeovertheam::reset() {
    if (!revealCover) return;
    // Alpha 1 makes the cover opaque everywhere, also where neither picture reaches.
    revealCover->clear(0, 0, 0, 1);
    revealCover->begin();
    if (background) revealCover->visitNode(background);
    if (girlImage) revealCover->visitNode(girlImage);
    revealCover->end();
}

// Rubs out one spot. It draws into the cover, so it may run only between revealCover->begin() and
// end(), as strokeCover() arranges.
void makeovertheam::stamp(const vx::Vec2& at) {
    if (!eraser || !revealCover) return;
    eraser->setPosition(at);
    // A random turn for each stamp keeps a row of them from showing the same outline again and
    // again.
    eraser->setRotation(static_cast<float>(vx::Random::instance().intRange(0, 359)));
    // Only alpha may be written: the colours of the copied face have to survive where the cover is
    // erased only partly. The mask must be opened again afterwards, or later drawing would lose
    // its colours.
    revealCover->setColorMask(false, false, false, true);
    revealCover->visitNode(eraser);
    revealCover->setColorMask(true, true, true, true);
}

// Stamps the eraser one window unit apart from strokeFrom up to, not including, strokeTo.
void makeovertheam::strokeCover() {
    if (!revealCover) return;
    revealCover->begin();
    const vx::Vec2 from = state_.strokeFrom, to = state_.strokeTo;
    const vx::Vec2 delta(to.x - from.x, to.y - from.y);
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // A move of one unit or less leaves no stamp, which also keeps the division below away from
    // zero.
    if (d > 1) {
        // From (0, 0) to (3, 4) the distance is 5, so t runs 0, 0.2 ... 0.8 and the last stamp is
        // at (2.4, 3.2). The end point is stamped first by the next stroke.
        const int count = static_cast<int>(d);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / d;
            stamp(vx::Vec2(from.x + delta.x * t, from.y + delta.y * t));
        }
    }
    revealCover->end();
    // Joins the next stroke to this one without a gap or a doubled stamp.
    state_.strokeFrom = to;
}

// --- Buttons, back key, completion

void makeovertheam::method_level(vx::Ref*) {
    // Together with switching off touches and keys below, this keeps a second tap from asking for
    // another scene change.
    if (levelButton) levelButton->setEnabled(false);
    // Silences held-tool loops first; in the other order the click sound would be cut off too.
    vx::AudioEngine::instance().stopAllEffects();
    vx::AudioEngine::instance().playEffect("other button.mp3");
    setTouchEnabled(false);
    setKeypadEnabled(false);
    vx::Director::instance().replaceScene(playgame::scene());
}

void makeovertheam::onclicknext(vx::Ref*) {
    // A tempsound of 1 means effects are muted.
    if (tempsound != 1) TIVSound::playEffect("Button_Sound_4.mp3");
    TIVNavigation::presentView(Dressup::scene(), TransitionFlipAngular, 0.5f);
}

void makeovertheam::onclickhome2(vx::Ref*) {}

void makeovertheam::keyBackClicked() {
    // The key also works while a tool is held, whose looping sound only its release would stop.
    vx::AudioEngine::instance().stopAllEffects();
    vx::Director::instance().replaceScene(playgame::scene());
}

void makeovertheam::method_zoom_in_zoom_out(float) {
    // Steps are numbered from 1 to 11, so stepDone needs at least twelve entries. One unfinished
    // step ends the check.
    for (int i = 1; i <= 11; ++i)
        if (!state_.stepDone[i]) return;

    if (nextButton) {
        // Pulses without end between 0.9 and 1.0 of the full scale, so the button also leaves the
        // flatter 0.8 height it was built with.
        nextButton->applyAction(TIVRepeatForever::applyRepeatForever(
            TIVSequence::applySequence(TIVScaleTo::applyScale(0.5f, 0.9f * sx_, 0.9f * sy_),
                                       TIVScaleTo::applyScale(0.5f, sx_, sy_), nullptr)));
    }
    if (vx::ParticleSystem* burst = addParticle(this, "PhaseCompleteParticle.plist", design(384, 512), sx_,
                                                sy_, 5000, "phaseBurst")) {
        burst->setAutoRemoveOnFinish(true);
        phaseBurst_ = burst;
    }
    // Clearing the flags makes the next tick stop at step 1; otherwise the burst and a further
    // pulse would start on every tick. lookComplete_ keeps the result.
    for (bool& done : state_.stepDone) done = false;
    lookComplete_ = true;
}

// Draws the girl alone into the photo: the background, panel, tools, buttons and markers are
// passed over. The list says what belongs to her, while the layer's children supply the order, so
// overlaps come out as on screen. A new picture on her face has to be added to the list or it will
// be missing from the photo.
void makeovertheam::drawLook(LookPhoto& photo) {
    const std::vector<vx::Node*> girl = [&] {
        std::vector<vx::Node*> nodes = {girlImage,  faceBlackag, faceDot,        leftShade,
                                        rightShade, hairImage,   conditionerFoam};
        using Group = std::span<TIVImage* const>;
        for (Group group :
             {Group(pimpleMarks), Group(pimples), Group(foamSpots), Group(browStrands), Group(faceSlices)})
            nodes.insert(nodes.end(), group.begin(), group.end());
        return nodes;
    }();
    // In the layer's drawing order; the mask shows only where the brushes cleared the cover.
    for (vx::Node* child : getChildren()) {
        // The mask can't be drawn whole, since that would show cream where the player brushed
        // none. The null test on child matters because members in the list may be null too.
        if (child && child == maskLayer)
            photo.drawThrough(maskLayer, revealCover ? revealCover->getSprite() : nullptr);
        else if (child && std::find(girl.begin(), girl.end(), child) != girl.end())
            photo.draw(child);
    }
}

void makeovertheam::playStarBurst() {
    vx::ParticleSystem* burst =
        addParticle(this, "starsExplosion.plist", design(384, 512), sx_, sy_, 6, "starBurst");
    if (!burst) return;
    // The emitter takes itself off the layer when it has burnt out, so nothing else has to remove
    // it.
    burst->setAutoRemoveOnFinish(true);
    starBurst_ = burst;
}

// --- Host-driven layer scale

void makeovertheam::ScaleMyView_Init() {
    DesignSpace::scaleLayerAtOnce(this);
}

void makeovertheam::ScaleMyView() {
    // The pivot is the bottom centre, so the lower edge of the layer stays where it is.
    DesignSpace::scaleLayerAnimated(this, vx::Vec2(0.5f, 0.0f));
}

// --- Shared helpers

vx::Vec2 makeovertheam::design(float x, float y) const {
    return DesignSpace::point(x, y);
}

int makeovertheam::alphaOf(TIVImage* n) {
    // A missing picture reads as fully transparent, and the cast drops fractions: 254.9 becomes
    // 254.
    return n ? static_cast<int>(n->fetchAlpha()) : 0;
}

void makeovertheam::setAlpha(TIVImage* n, float alpha) {
    if (n) n->applyAlpha(alpha);
}

bool makeovertheam::overlaps(const vx::Node* a, const vx::Node* b) {
    // With either node missing there is no overlap, so callers may pass pictures that failed to
    // load.
    return a && b && a->boundingBox().intersectsRect(b->boundingBox());
}

bool makeovertheam::holds(const vx::Node* n, const vx::Vec2& p) {
    return n && n->boundingBox().containsPoint(p);
}

void makeovertheam::setShown(vx::Node* n, bool shown) {
    if (n) n->setVisible(shown);
}

void makeovertheam::changeImage(TIVImage* n, const char* file) {
    if (n) n->imageChange(file);
}

void makeovertheam::reorder(vx::Node* n, int z) {
    // The order is changed within the node's own parent. For a tool that is its page, so a high z
    // lifts it above its neighbours there but not above the rest of the layer.
    if (n && n->getParent()) n->getParent()->reorderChild(n, z);
}

void makeovertheam::placeWindow(vx::Node* n, const vx::Vec2& p) {
    // Takes the point as it is, in the parent's coordinates, whereas placeDesign() first converts
    // from design units. Giving a design point here would misplace the node on a scaled screen.
    if (n) n->setPosition(p);
}

void makeovertheam::placeDesign(vx::Node* n, float x, float y) const {
    if (n) n->setPosition(design(x, y));
}

void makeovertheam::setButtonsShown(bool shown) {
    // Both buttons are switched off as well as hidden, so neither can be pressed while out of
    // sight. Note the opposite senses: setVisible takes shown, applyHidden its negation.
    if (levelButton) {
        levelButton->setVisible(shown);
        levelButton->setEnabled(shown);
    }
    if (nextButton) {
        nextButton->applyHidden(!shown);
        nextButton->applyEnabled(shown);
    }
}

void makeovertheam::playToolSound(const char* file) {
    if (tempsound != 1) TIVSound::playEffect(file);
}

// --- Members nothing calls

void makeovertheam::buttycream() {}
void makeovertheam::buttybrush() {}
void makeovertheam::conditioner() {}
void makeovertheam::creambrush() {}
void makeovertheam::cream() {}
void makeovertheam::cucumberdish() {}
void makeovertheam::cucumber1() {}
void makeovertheam::cucumber2() {}
void makeovertheam::honeycream() {}
void makeovertheam::honeycreambrush() {}
void makeovertheam::sampoo() {}
void makeovertheam::shower() {}
void makeovertheam::dotremover() {}
void makeovertheam::dotremovermain() {}
void makeovertheam::pimpalremover() {}
void makeovertheam::steamer() {}
void makeovertheam::towel() {}
void makeovertheam::dryer() {}
void makeovertheam::eyebroremover() {}
void makeovertheam::showerparti() {}
void makeovertheam::onclickshare(vx::Ref*) {}
