// Transitions and grid effects drawn through the Director: the enter/exit order, duration 0,
// hand-over to the incoming scene, and for every look a mid frame unlike both scenes and a last
// frame that is exactly the incoming scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/grid/GridBase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionCatalog.h"
#include "engine/transitions/TransitionFade.h"
#include "support/GLTestContext.h"

namespace vx::test {
namespace {

// Points at the running fixture's list, and is null outside a test so that scenes record nothing
// then.
std::vector<std::string>* g_events = nullptr;

// A scene that reports its four life-cycle calls to g_events as "name call", for example "A
// enter", so that tests can compare the order across scenes. Each override calls the base first
// and logs afterwards.
class RecordingScene : public Scene {
  public:
    // The scene comes back autoreleased. A test that looks at it after it has left the Director
    // has to hold it in a RefPtr, as the tests do with b and c.
    static RecordingScene* create(const std::string& name, Color4B color) {
        auto* s = new RecordingScene();
        s->init();
        s->name_ = name;
        s->addChild(LayerColor::create(color, 768, 1024));
        LayerColor* marker = LayerColor::create(Color4B(255, 255, 255, 255), 200, 150);
        marker->setPosition(60, 800);  // something off-centre, so flips and spins show
        s->addChild(marker);
        s->autorelease();
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        log("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log("enterDidFinish");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        log("exitDidStart");
    }
    void onExit() override {
        Scene::onExit();
        log("exit");
    }

  private:
    void log(const char* what) {
        if (g_events) g_events->push_back(name_ + " " + what);
    }
    std::string name_;
};

class Transitions : public GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the Director or makes a view.
        if (IsSkipped()) return;
        Director& d = Director::instance();
        d.reset();
        // Frames of 96 x 128 pixels showing the 768 x 1024 design space.
        GLView* view = GLView::create();
        // One pixel stands for 8 design units, so the white marker at (60, 800), 200 x 150 in
        // size, covers about x 8 to 32 and y 100 to 118 in the pixels read back.
        view->setFrameSize(96, 128);
        d.setOpenGLView(view);
        // Set after the reset, so scenes that the reset drops cannot write into this test's list.
        g_events = &events;
    }
    void TearDown() override {
        // Cleared before the reset, so the exits it causes are not recorded.
        g_events = nullptr;
        if (!IsSkipped()) {
            Director::instance().reset();
            Director::instance().setOpenGLView(nullptr);
        }
        GLTest::TearDown();
    }
    // Runs the Director at 60 frames a second and returns the picture of the last frame only. The
    // transitions of 0.5 s used below therefore take about 30 steps.
    Image step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::instance().mainLoop(1.0f / 60);
        Image img;
        renderer().readFramebuffer(img);
        return img;
    }
    std::vector<std::string> events;
};

TEST_F(Transitions, EnterAndExitInTheClassicOrderThenHandOver) {
    Director& d = Director::instance();
    auto* a = RecordingScene::create("A", {255, 0, 0, 255});
    RefPtr<Scene> b(RecordingScene::create("B", {0, 0, 255, 255}));
    d.runWithScene(a);
    step();
    // Drops A's own enter events, so the lists below begin with the change of scene.
    events.clear();
    d.replaceScene(TransitionFade::create(0.5f, b));
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"A exitDidStart", "B enter"}));
    // 21 frames are 0.35 s of the 0.5 s, so the fade must still be the running scene. The 15 after
    // them bring it to 0.6 s, past the end.
    step(20);
    EXPECT_TRUE(d.getRunningScene()->isTransition());
    step(15);
    EXPECT_EQ(d.getRunningScene(), b);
    EXPECT_EQ(events, (std::vector<std::string>{"A exitDidStart", "B enter", "A exit", "B enterDidFinish"}));
}

// Needs the Director to enter the scene that replaces an unfinished transition: it skips entering
// any scene that follows a transition, taking it for that transition's own incoming scene.
TEST_F(Transitions, ADirectReplaceMidwayExitsBothScenesOfTheTransition) {
    Director& d = Director::instance();
    auto* a = RecordingScene::create("A", {255, 0, 0, 255});
    RefPtr<Scene> b(RecordingScene::create("B", {0, 0, 255, 255}));
    RefPtr<Scene> c(RecordingScene::create("C", {0, 255, 0, 255}));
    d.runWithScene(a);
    step();
    d.replaceScene(TransitionFade::create(0.5f, b));
    // 10 frames are about 0.17 s, so the fade is still under way when C is asked for.
    step(10);
    d.replaceScene(c);
    step(60);
    EXPECT_EQ(d.getRunningScene(), c.get());
    // The list was never cleared, so it starts with A's own entry. B has no enterDidFinish because
    // its transition never completes, and both old scenes exit before C enters.
    EXPECT_EQ(events, (std::vector<std::string>{"A enter", "A enterDidFinish", "A exitDidStart", "B enter",
                                                "A exit", "B exit", "C enter", "C enterDidFinish"}));
}

// Needs the Director to enter a transition that replaces a running transition (it skips entering
// any scene that follows a transition, taking it for that transition's own incoming scene).
TEST_F(Transitions, AChangeAskedForMidwayWinsAndEveryoneIsExitedOnce) {
    Director& d = Director::instance();
    auto* a = RecordingScene::create("A", {255, 0, 0, 255});
    RefPtr<Scene> b(RecordingScene::create("B", {0, 0, 255, 255}));
    RefPtr<Scene> c(RecordingScene::create("C", {0, 255, 0, 255}));
    d.runWithScene(a);
    step();
    d.replaceScene(TransitionFade::create(0.5f, b));
    step(10);
    d.replaceScene(TransitionCatalog::create("TransitionCrossFade", 0.5f, c));
    step(60);
    EXPECT_EQ(d.getRunningScene(), c.get());
    auto count = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    // Only the counts are checked here, not the order: a scene left out gives 0 and one exited by
    // both transitions gives 2.
    for (const char* e : {"A exit", "B enter", "B exit", "C enter", "C enterDidFinish"})
        EXPECT_EQ(count(e), 1) << e;
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(c->isRunning());
}

TEST_F(Transitions, ZeroDurationEndsAtTheFirstUpdate) {
    Director& d = Director::instance();
    auto* a = RecordingScene::create("A", {255, 0, 0, 255});
    RefPtr<Scene> b(RecordingScene::create("B", {0, 0, 255, 255}));
    d.runWithScene(a);
    step();
    d.replaceScene(TransitionCatalog::create("TransitionCrossFade", 0, b));
    // With no duration there is no fraction of time to compute, as elapsed over total would divide
    // by zero. Two frames are all the transition gets to enter, finish and hand over.
    step(2);
    EXPECT_EQ(d.getRunningScene(), b);
    EXPECT_EQ(events.back(), "B enterDidFinish");
}

TEST_F(Transitions, EveryLookShowsAMidFrameUnlikeBothScenesAndEndsOnTheIncomingScene) {
    Director& d = Director::instance();
    // The reference frames, taken with a plain replaceScene and no transition. All the looks are
    // compared with these two.
    Image sceneA, sceneB;
    {
        d.runWithScene(RecordingScene::create("A", {255, 0, 0, 255}));
        sceneA = step();
        d.replaceScene(RecordingScene::create("B", {0, 0, 255, 255}));
        sceneB = step();
        d.reset();
    }
    ASSERT_NE(sceneA.rgba, sceneB.rgba);
    const auto& names = TransitionCatalog::names();
    // A fixed count keeps the loop from passing on an empty or shortened catalogue. It has to
    // change whenever a look is added or removed.
    ASSERT_EQ(names.size(), 34u);
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        auto* a = RecordingScene::create("A", {255, 0, 0, 255});
        RefPtr<Scene> b(RecordingScene::create("B", {0, 0, 255, 255}));
        d.runWithScene(a);
        step();
        TransitionScene* t = TransitionCatalog::create(i, 0.5f, b);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->typeName(), names[i].c_str());
        d.replaceScene(t);
        Image mid = step(13);                    // 40% of the way
        if (names[i] != "TransitionProgress") {  // the general form has no look of its own
            EXPECT_NE(mid.rgba, sceneA.rgba);
            EXPECT_NE(mid.rgba, sceneB.rgba);
        }
        // 13 and 20 frames make 0.55 s, so the transition is over and the last frame is drawn by
        // the incoming scene itself.
        Image last = step(20);
        EXPECT_EQ(d.getRunningScene(), b);
        EXPECT_TRUE(last.rgba == sceneB.rgba);
        // The incoming scene is left standing where it stood.
        EXPECT_EQ(b->getPosition(), Vec2(0, 0));
        EXPECT_EQ(b->getScaleX(), 1.0f);
        EXPECT_EQ(b->getRotation(), 0.0f);
        // Every look starts from an empty Director, so nothing of the scenes or the transition
        // before it can show in the next.
        d.reset();
    }
}

// A flip's first frame shows the out scene flat: it is drawn straight, with no picture to wait
// for, and is exactly the frame before. The pictures the flip draws later are made ahead (the
// out scene's in that first frame, the in scene's two frames on), so no later frame makes one.
TEST_F(Transitions, FlipsStartWithTheOutSceneDrawnStraightAndMakeTheirPicturesAhead) {
    Director& d = Director::instance();
    const auto& names = TransitionCatalog::names();
    int flips = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].find("Flip") == std::string::npos) continue;
        SCOPED_TRACE(names[i]);
        ++flips;
        RefPtr<Scene> b(RecordingScene::create("B", {0, 0, 255, 255}));
        d.runWithScene(RecordingScene::create("A", {255, 0, 0, 255}));
        const Image before = step();
        // The baseline for the counts below: what scene A costs when it is drawn with no
        // transition.
        const FrameStats alone = renderer().lastFrameStats();
        d.replaceScene(TransitionCatalog::create(i, 0.5f, b));
        const Image first = step();
        const FrameStats start = renderer().lastFrameStats();
        EXPECT_TRUE(first.rgba == before.rgba);
        EXPECT_EQ(start.drawCalls, alone.drawCalls);    // no pass into a picture, no quad of it
        EXPECT_EQ(start.textures, alone.textures + 1);  // the out scene's picture, made ready
        const Image second = step();
        EXPECT_FALSE(second.rgba == before.rgba);  // turning now, from the picture
        step(2);
        EXPECT_EQ(renderer().lastFrameStats().textures, alone.textures + 2);  // the in scene's too
        unsigned most = 0;
        // With the 4 frames before, this makes 32, just past the 0.5 s. The highest count is kept
        // because a picture made late could be gone again by the last frame.
        for (int f = 0; f < 28; ++f) {
            step();
            most = std::max(most, renderer().lastFrameStats().textures);
        }
        EXPECT_EQ(most, alone.textures + 2);
        EXPECT_EQ(d.getRunningScene(), b);
        d.reset();
    }
    // The flips are picked by name, so without this the test would pass with none found.
    EXPECT_EQ(flips, 6);
}

TEST_F(Transitions, GridEffectDeformsTheNodeAndRestoresItWhenInactive) {
    Director& d = Director::instance();
    auto* a = RecordingScene::create("A", {255, 0, 0, 255});
    d.runWithScene(a);
    const Image plain = step();

    // 8 x 8 cells over the design space are 96 x 128 units each and have 9 x 9 corners, which is
    // why the loops below run up to and including 8.
    Grid3D* grid = Grid3D::create(GridSize(8, 8), Size(768, 1024));
    a->setGrid(grid);
    grid->setActive(true);
    const Image undeformed = step();
    // Pixel (20, 110) lies inside the white marker. Drawing through the mesh may shift a colour
    // slightly, so a small distance is allowed instead of equality.
    EXPECT_LE(colorDistance(pixelAt(undeformed, 20, 110), pixelAt(plain, 20, 110)),
              8);  // picture through a flat mesh

    for (int y = 0; y <= 8; ++y)
        for (int x = 0; x <= 8; ++x) {
            Vec3 v = grid->originalVertex(x, y);
            // The offset is added to the original vertex, not the current one, so a repeated call
            // would not pile up. The sideways shift reaches 60 units at most, 7.5 pixels.
            grid->setVertex(x, y, Vec3(v.x + 60 * std::sin(y * 0.8f), v.y, 40 * std::cos(x * 0.7f)));
        }
    const Image waved = step();
    EXPECT_NE(waved.rgba, plain.rgba);

    TiledGrid3D* tiles = TiledGrid3D::create(GridSize(4, 4), Size(768, 1024));
    // Replaces the first grid while that one is still active; the node has one grid at a time.
    a->setGrid(tiles);
    tiles->setActive(true);
    Quad3 q = tiles->tile(0, 3);
    // All four corners move by the same 300 units, 37.5 pixels, so the tile slides without
    // changing its shape.
    tiles->setTile(0, 3,
                   Quad3{q.bl + Vec3(300, 0, 0), q.br + Vec3(300, 0, 0), q.tl + Vec3(300, 0, 0),
                         q.tr + Vec3(300, 0, 0)});
    const Image shifted = step();
    EXPECT_NE(shifted.rgba, plain.rgba);

    tiles->setActive(false);  // the effect's end
    // Exact equality, unlike the flat mesh above: the grid is still set on the node, but an
    // inactive one must leave the drawing untouched.
    EXPECT_TRUE(step().rgba == plain.rgba);
}

TEST_F(Transitions, EveryGridEffectDeformsMidwayAndLeavesTheNodeAsItWas) {
    struct Case {
        const char* name;
        // A factory rather than an action, so each effect is made just before it runs and not
        // while the table is filled.
        std::function<Action*()> make;
    };
    // 12 x 16 cells over 768 x 1024 make squares of 64 units. The lambdas hold g by reference, so
    // it has to outlive them.
    const GridSize g(12, 16);
    // An effect has to move something visible, and a plain colour hides any distortion. The lens
    // is therefore centred at (160, 860), over the white marker, and its radius of 200 reaches
    // past the marker's edges.
    const Case cases[] = {
        {"Shaky3D", [&] { return Shaky3D::create(0.5f, g, 6, true); }},
        {"ShakyTiles3D", [&] { return ShakyTiles3D::create(0.5f, g, 6, true); }},
        {"ShatteredTiles3D", [&] { return ShatteredTiles3D::create(0.5f, g, 6, true); }},
        {"Waves3D", [&] { return Waves3D::create(0.5f, g, 2, 40); }},
        {"Liquid", [&] { return Liquid::create(0.5f, g, 2, 40); }},
        {"WavesTiles3D", [&] { return WavesTiles3D::create(0.5f, g, 2, 40); }},
        {"JumpTiles3D", [&] { return JumpTiles3D::create(0.5f, g, 2, 40); }},
        {"Waves", [&] { return Waves::create(0.5f, g, 2, 40, true, true); }},
        {"Ripple3D", [&] { return Ripple3D::create(0.5f, g, Vec2(384, 512), 400, 2, 60); }},
        {"Twirl", [&] { return Twirl::create(0.5f, g, Vec2(384, 512), 1, 2); }},
        {"Lens3D", [&] { return Lens3D::create(0.5f, g, Vec2(160, 860), 200); }},
        {"FlipX3D", [&] { return FlipX3D::create(0.5f); }},
        {"FlipY3D", [&] { return FlipY3D::create(0.5f); }},
        {"ShuffleTiles", [&] { return ShuffleTiles::create(0.5f, g, 3); }},
        {"FadeOutTRTiles", [&] { return FadeOutTRTiles::create(0.5f, g); }},
        {"FadeOutBLTiles", [&] { return FadeOutBLTiles::create(0.5f, g); }},
        {"FadeOutUpTiles", [&] { return FadeOutUpTiles::create(0.5f, g); }},
        {"FadeOutDownTiles", [&] { return FadeOutDownTiles::create(0.5f, g); }},
        {"TurnOffTiles", [&] { return TurnOffTiles::create(0.5f, g, 5); }},
        {"SplitRows", [&] { return SplitRows::create(0.5f, 3); }},
        {"SplitCols", [&] { return SplitCols::create(0.5f, 3); }},
        {"PageTurn3D", [&] { return PageTurn3D::create(0.5f, g); }},
    };
    Director& d = Director::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = RecordingScene::create("A", {255, 0, 0, 255});
        d.runWithScene(a);
        const Image plain = step();
        Action* effect = c.make();
        ASSERT_NE(effect, nullptr);
        a->runAction(effect);
        // 15 frames are half of the 0.5 s.
        const Image mid = step(15);
        EXPECT_NE(mid.rgba, plain.rgba);
        // 45 frames in all, 0.75 s, so the action is well over. The frame must then match exactly,
        // which also catches a mesh left active or a node left moved.
        const Image after = step(30);
        EXPECT_TRUE(after.rgba == plain.rgba);
        d.reset();
    }
}

}  // namespace
}  // namespace vx::test
