// The ghost hand over the real scenes (the generated pack, so nodes stand where they stand in
// play): after 4 s without a touch it shows what the scene's nodes and state say is next, and it
// never stands in the way: a touch hides it and does what it does without it, a held tool keeps
// it away, and it backs off after three showings of one step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Dressup.h"
#include "Classes/GameGlobals.h"
#include "Classes/HintHand.h"
#include "Classes/HomeScreen.h"
#include "Classes/TIVButtonImage.h"
#include "Classes/TIVImage.h"
#include "Classes/TIVLayer.h"
#include "Classes/WardrobeCatalogue.h"
#include "Classes/makeovertheam.h"
#include "Classes/playgame.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/GameTestSupport.h"

namespace {

const std::string kPackDir = VX_BINARY_DIR "/assets/pack/";

using Kind = HintGesture::Kind;

struct Want {
    Kind kind;
    std::string target, towards;
};

class HintScenes : public vxtest::GameTest {
  protected:
    void SetUp() override {
        vxtest::GameTest::SetUp();
        ASSERT_TRUE(vx::FileSystem::instance().isFileExist(kPackDir + HintHand::kPicture))
            << "these tests read the generated pack: build the asset_pack target";
        vx::FileSystem::instance().setSearchPaths({assetDir(), kPackDir});
        registerGameHostMethods();
    }

    // `scene` running, with the hand over it.
    void begin(vx::Scene* scene) {
        runScene(scene);
        ASSERT_NE(HintHand::install(), nullptr);
    }
    static const HintCoach& coach() { return HintHand::installed()->coach(); }
    static bool shown() { return HintHand::installed() && coach().shown(); }

    // Frames run until the hand shows, -1 when it has not within `limit`.
    int framesUntilShown(int limit = 60 * 20) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (shown()) return n;
        }
        return -1;
    }
    void playOut() {
        for (int guard = 0; shown() && guard < 60 * 30; ++guard) frames(1);
    }

    // Where the hand touches a node.
    static vx::Vec2 at(const vx::Node* node) {
        vx::Vec2 p;
        EXPECT_TRUE(hintPoint(node, p)) << (node ? node->getName() : "null") << " is not on screen";
        return p;
    }
    static void expectGestures(const HintPlan& plan, const std::vector<Want>& want) {
        ASSERT_EQ(plan.gestures.size(), want.size()) << "step " << plan.step;
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(plan.gestures[i].kind, want[i].kind);
            EXPECT_EQ(plan.gestures[i].target, want[i].target);
            EXPECT_EQ(plan.gestures[i].towards, want[i].towards);
        }
    }

    // --- The salon
    makeovertheam* salon() const { return layer<makeovertheam>(); }
    static const vx::Node* toolNamed(const makeovertheam* s, const std::string& name) {
        for (int t = ToolNone + 1; t < kSalonToolCount; ++t)
            if (s->tool(SalonTool(t)) && s->tool(SalonTool(t))->getName() == name)
                return s->tool(SalonTool(t));
        return nullptr;
    }
    makeovertheam* openSalon() {
        checkgirl1 = 2;
        begin(makeovertheam::scene());
        seconds(1.6f);  // the strip slides in
        return salon();
    }
    void goToPage(int page) {
        for (int guard = 0; salon()->state().currentPage < page && guard < 8; ++guard) {
            tap(700, 300);
            seconds(0.25f);
        }
        for (int guard = 0; salon()->state().currentPage > page && guard < 8; ++guard) {
            tap(100, 300);
            seconds(0.25f);
        }
        ASSERT_EQ(salon()->state().currentPage, page);
    }
    // A finger lands on a point, moves through the points one frame apart, and lifts.
    void drag(vx::Vec2 from, const std::vector<vx::Vec2>& through) {
        touchDown(from.x, from.y);
        frames(1);
        for (const vx::Vec2& p : through) {
            touchMove(p.x, p.y);
            frames(1);
        }
        touchUp(through.back().x, through.back().y);
        frames(1);
    }
};

// --- Home screen and girl selection

TEST_F(HintScenes, TheHomeScreenTapsPlay) {
    begin(HomeScreen::scene());
    HomeScreen* home = layer<HomeScreen>();
    EXPECT_EQ(framesUntilShown(), 240);
    expectGestures(coach().showing(), {{Kind::Tap, "playButton", ""}});
    EXPECT_EQ(coach().showing().gestures[0].from, at(home->playButton));
    EXPECT_EQ(coach().pose().at, at(home->playButton));
    // Drawn over the scene, in the overlay, translucent and fading in.
    const vx::Sprite* hand = HintHand::installed()->picture();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_LT(hand->getOpacity(), 255);
    EXPECT_EQ(hand->getPosition(), at(home->playButton));
    EXPECT_EQ(runningScene()->getChildByName("hintHand"), nullptr);
}

TEST_F(HintScenes, TheGirlSelectionTapsEachGirlInTurn) {
    begin(playgame::scene());
    playgame* girls = layer<playgame>();
    // Counted from when the girls, jumping in from outside the window, came into it.
    const int waited = framesUntilShown();
    EXPECT_GT(waited, 240);
    EXPECT_LT(waited, 240 + 45);
    expectGestures(coach().showing(), {{Kind::Tap, "dianaImage", ""},
                                       {Kind::Tap, "annaButton", ""},
                                       {Kind::Tap, "elizaButton", ""},
                                       {Kind::Tap, "lucyButton", ""}});
    // The hand presses on each girl, one after the other.
    const vx::Node* each[] = {girls->dianaImage, girls->annaButton, girls->elizaButton, girls->lucyButton};
    std::vector<int> pressed;
    while (shown()) {
        const HintCoach::Pose& p = coach().pose();
        if (p.phase == HintCoach::Phase::Press && (pressed.empty() || pressed.back() != p.gesture)) {
            pressed.push_back(p.gesture);
            EXPECT_EQ(p.at, at(each[p.gesture]));
        }
        frames(1);
    }
    EXPECT_EQ(pressed, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(HintScenes, AHintShownThreeTimesWaitsFifteenSecondsBeforeTheFourth) {
    begin(HomeScreen::scene());
    vx::AudioEngine::instance().clearEvents();
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        EXPECT_EQ(framesUntilShown(), 240);
        playOut();
    }
    EXPECT_EQ(framesUntilShown(60 * 30), 900);
    EXPECT_EQ(coach().inRow(), 4);
    // Silent throughout.
    EXPECT_TRUE(vx::AudioEngine::instance().recentEvents().empty());
}

TEST_F(HintScenes, ATouchHidesItAtOnceAndReachesTheGameAsWithoutIt) {
    begin(playgame::scene());
    ASSERT_GT(framesUntilShown(), 0);
    frames(20);
    ASSERT_TRUE(shown());
    // Anna, under the hand's path: the touch is hers as ever.
    touchDown(600, 680);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(HintHand::installed()->picture()->isVisible());
    EXPECT_EQ(checkgirl1, 2);
    touchUp(600, 680);
    frames(1);
    EXPECT_FALSE(shown());
}

// --- The salon

// What a fresh salon shows on each page: its first tool, from its place on the strip to where it
// acts on the girl; a page with no treatment step (the dryer and the towel count for nothing)
// points on.
TEST_F(HintScenes, EachSalonPageShowsItsFirstToolGlidingToWhereItActs) {
    const Want first[] = {
        {Kind::Glide, "ToolShampoo", "foamSpots[0]"},
        {Kind::Glide, "ToolConditioner", "hairImage"},
        {Kind::Tap, "nextArrow", ""},
        {Kind::Glide, "ToolMaskBrush", "maskLayer"},
        {Kind::Glide, "ToolCreamBrush", "maskLayer"},
        {Kind::Glide, "ToolSteamer", "faceDot"},
        {Kind::Glide, "ToolHoneyBrush", "maskLayer"},
        {Kind::Glide, "ToolEyebrowRemover", "browStrands[0]"},
    };
    makeovertheam* s = openSalon();
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(page);
        if (page > 1) goToPage(page);
        // Counted from the paging tap's end, or from the salon's start while the strip slid in.
        EXPECT_EQ(framesUntilShown(), page == 1 ? 240 - 96 : 240 - 16);
        expectGestures(coach().showing(), {first[page - 1]});
        const HintGesture& g = coach().showing().gestures[0];
        if (g.kind == Kind::Glide) {
            const vx::Node* tool = toolNamed(s, g.target);
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(g.from, at(tool));
            EXPECT_EQ(g.to, at(s->getChildByName(g.towards)));
            // The hand glides; the tool stays where it is.
            const vx::Vec2 home = tool->getPosition();
            playOut();
            EXPECT_EQ(tool->getPosition(), home);
        } else {
            EXPECT_EQ(g.from, at(s->nextArrow));
        }
        playOut();
    }
}

TEST_F(HintScenes, TheSalonsHintFollowsTheTreatmentToTheNextButton) {
    makeovertheam* s = openSalon();
    // Foam on one spot: then the shower's turn, to that spot.
    drag({150, 140}, {{150, 200}, {150, 260}, {150, 300}});
    ASSERT_EQ(s->state().shampoo.shampooGate, 1);
    EXPECT_EQ(framesUntilShown(), 239);
    expectGestures(coach().showing(), {{Kind::Glide, "ToolShampooShower", "foamSpots[0]"}});
    EXPECT_EQ(coach().showing().gestures[0].to, at(s->foamSpots[0]));
    // Rinsed: step 1 is done, and the page with it.
    std::vector<vx::Vec2> scrub;
    for (int i = 0; i < 30; ++i) scrub.push_back({150.0f + float(i % 2), 300});
    drag({600, 140}, scrub);
    ASSERT_TRUE(s->state().stepDone[1]);
    EXPECT_EQ(framesUntilShown(), 239);
    expectGestures(coach().showing(), {{Kind::Tap, "nextArrow", ""}});

    // The rest by the scene's state, page by page.
    struct Case {
        const char* name;
        int page;
        std::function<void(makeovertheam*)> state;
        Want want;
    };
    const Case cases[] = {
        {"conditioner on",
         2,
         [](makeovertheam* m) {
             m->state().conditioner.conditionerGate = 1;
             m->conditionerFoam->setPosition(450, 550);
             m->conditionerFoam->setVisible(true);
             m->conditionerFoam->setOpacity(80);
         },
         {Kind::Glide, "ToolConditionerShower", "conditionerFoam"}},
        {"mask painted",
         4,
         [](makeovertheam* m) {
             m->state().mask.maskGate = 1;
             m->state().productTouched = true;
         },
         {Kind::Glide, "ToolMaskShower", "maskLayer"}},
        {"mask taken, nothing painted",
         4,
         [](makeovertheam* m) { m->state().mask.maskGate = 1; },
         {Kind::Glide, "ToolMaskBrush", "maskLayer"}},
        {"cream half rinsed",
         5,
         [](makeovertheam* m) {
             m->state().cream.creamGate = 1;
             m->state().cream.creamRinse = 100;
         },
         {Kind::Glide, "ToolCreamShower", "maskLayer"}},
        {"steamed",
         6,
         [](makeovertheam* m) { m->state().stepDone[6] = true; },
         {Kind::Glide, "ToolPimpleRemover", "pimples[0]"}},
        {"three pimples gone",
         6,
         [](makeovertheam* m) {
             m->state().stepDone[6] = true;
             for (int i = 0; i < 3; ++i) m->pimples[i]->setOpacity(0);
         },
         {Kind::Glide, "ToolPimpleRemover", "pimples[3]"}},
        {"pimples gone",
         6,
         [](makeovertheam* m) {
             m->state().stepDone[6] = m->state().stepDone[7] = true;
             for (int i = 0; i < 8; ++i) m->pimples[i]->setTag(100 + i);
             m->pimpleMarks[0]->setOpacity(0);
         },
         {Kind::Glide, "ToolDotRemover", "pimpleMarks[1]"}},
        {"page 6 done",
         6,
         [](makeovertheam* m) {
             m->state().stepDone[6] = m->state().stepDone[7] = m->state().stepDone[8] = true;
         },
         {Kind::Tap, "nextArrow", ""}},
        {"honey painted",
         7,
         [](makeovertheam* m) {
             m->state().honey.honeyGate = 1;
             m->state().productTouched = true;
         },
         {Kind::Glide, "ToolHoneyShower", "maskLayer"}},
        {"brows plucked",
         8,
         [](makeovertheam* m) { m->state().stepDone[9] = true; },
         {Kind::Glide, "ToolShadeStick", "leftShade"}},
        {"left shade gone",
         8,
         [](makeovertheam* m) { m->state().stepDone[9] = m->state().stepDone[10] = true; },
         {Kind::Glide, "ToolShadeStick", "rightShade"}},
        {"page 8 done, earlier pages not",
         8,
         [](makeovertheam* m) {
             m->state().stepDone[9] = m->state().stepDone[10] = m->state().stepDone[11] = true;
         },
         {Kind::Tap, "prevArrow", ""}},
        {"everything done",
         3,
         [](makeovertheam* m) {
             for (int i = 1; i <= 11; ++i) m->state().stepDone[i] = true;
         },
         {Kind::Tap, "nextButton", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s = openSalon();
        goToPage(c.page);
        c.state(s);
        frames(1);  // the completion check runs
        EXPECT_EQ(framesUntilShown(), 240 - 17);
        expectGestures(coach().showing(), {c.want});
        const HintGesture& g = coach().showing().gestures[0];
        if (!g.towards.empty()) {
            EXPECT_EQ(g.to, at(s->getChildByName(g.towards)));
        }
    }
}

TEST_F(HintScenes, NoHintWhileAToolIsHeld) {
    makeovertheam* s = openSalon();
    // A finger holds the shampoo still.
    touchDown(150, 140);
    frames(60 * 10);
    ASSERT_EQ(s->state().toolHeld, 1);
    EXPECT_FALSE(shown());
    touchUp(150, 140);
    EXPECT_EQ(framesUntilShown(), 240);
    // A cancelled touch leaves the tool held until a later touch ends: the hand stays away too.
    touchDown(150, 140);
    frames(1);
    touchCancel(150, 140);
    frames(60 * 10);
    ASSERT_EQ(s->state().toolHeld, 1);
    EXPECT_FALSE(shown());
}

// --- The wardrobe

TEST_F(HintScenes, TheWardrobeTapsACategoryThenAGarment) {
    checkgirl1 = 1;
    begin(Dressup::scene());
    Dressup* w = layer<Dressup>();
    EXPECT_EQ(framesUntilShown(), 240);
    expectGestures(coach().showing(),
                   {{Kind::Tap, "categoryButtons.tops", ""}, {Kind::Tap, "thumbnails.tops[2]", ""}});
    EXPECT_EQ(coach().showing().gestures[1].from, at(w->thumbnail(CategoryTop, 2)));

    // A top chosen: the next category on the shelf, the dresses.
    const vx::Vec2 top = at(w->thumbnail(CategoryTop, 2));
    tap(top.x, top.y);
    ASSERT_TRUE(w->categoryUsed[WardrobeCatalogue::of(CategoryTop).usedIndex]);
    EXPECT_EQ(framesUntilShown(), 239);
    expectGestures(coach().showing(), {{Kind::Tap, "categoryButtons.dresses", ""}});
    // Opened: its button, then its first garment.
    const vx::Vec2 dresses = at(w->categoryButtons[CategoryDress]);
    tap(dresses.x, dresses.y);
    EXPECT_EQ(framesUntilShown(), 239);
    expectGestures(coach().showing(),
                   {{Kind::Tap, "categoryButtons.dresses", ""}, {Kind::Tap, "thumbnails.dresses[2]", ""}});

    // Every category of the shelf's first page used: the shelf's arrow; on the last page, back.
    for (WardrobeCategory c :
         {CategoryTop, CategoryDress, CategoryEarrings, CategoryGloves, CategoryHairBand})
        w->categoryUsed[WardrobeCatalogue::of(c).usedIndex] = true;
    touchDown(10, 500);
    touchUp(10, 500);
    EXPECT_EQ(framesUntilShown(), 240);
    expectGestures(coach().showing(), {{Kind::Tap, "nextArrow", ""}});
    for (int page = 0; page < 2; ++page) {
        const vx::Vec2 arrow = at(w->nextArrow);
        tap(arrow.x, arrow.y);
    }
    ASSERT_EQ(w->shelfPage, 3);
    for (WardrobeCategory c : {CategoryShoes, CategorySocks})
        w->categoryUsed[WardrobeCatalogue::of(c).usedIndex] = true;
    EXPECT_EQ(framesUntilShown(), 239);
    expectGestures(coach().showing(), {{Kind::Tap, "prevArrow", ""}});
}

// --- Hosts

TEST_F(HintScenes, LaunchingPutsTheHandInTheOverlayUnlessTheHostTurnedItOff) {
    HintHand::setEnabled(false);
    launch();
    EXPECT_EQ(HintHand::installed(), nullptr);
    HintHand::setEnabled(true);
}

TEST_F(HintScenes, LaunchingWithHintsOnPutsTheHandInTheOverlay) {
    ASSERT_TRUE(HintHand::enabled());
    launch();
    ASSERT_NE(HintHand::installed(), nullptr);
    EXPECT_EQ(HintHand::installed()->getParent(), vx::Director::instance().findOverlay());
}

TEST_F(HintScenes, AMissingHandPictureIsLoggedOnceAndTheGameGoesOn) {
    writeAsset(HintHand::kPicture, "this is no picture");
    begin(HomeScreen::scene());
    auto linesNaming = [this] {
        std::vector<std::string> lines;
        for (const auto& r : log().records())
            if (r.text.find(HintHand::kPicture) != std::string::npos) lines.push_back(r.text);
        return lines;
    };
    ASSERT_EQ(framesUntilShown(), 240);
    EXPECT_EQ(HintHand::installed()->picture(), nullptr);
    const std::vector<std::string> first = linesNaming();
    EXPECT_FALSE(first.empty());
    // Not tried again: the next showings log nothing.
    for (int showing = 0; showing < 2; ++showing) {
        playOut();
        ASSERT_EQ(framesUntilShown(), 240);
    }
    EXPECT_EQ(linesNaming(), first);
    const vx::Vec2 play = at(layer<HomeScreen>()->playButton);
    tap(play.x, play.y);
    seconds(1);
    EXPECT_NE(layer<playgame>(), nullptr);
}

}  // namespace
