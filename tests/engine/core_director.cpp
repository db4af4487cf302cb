// The Director's frame and scene stack: when a scene change takes effect, enter/exit order, the
// replace and push hooks, pause, animation stop, end, and the autorelease pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

using namespace vx;

namespace {

using Log = std::vector<std::string>;

// A scene that logs its lifecycle, its first draw and a per-frame tick.
class Probe : public Scene {
  public:
    // The returned scene has no owner yet: autorelease leaves its one reference to the pool, which
    // is drained at the end of the frame. A scene given to the Director lives on through the
    // Director's reference; a test that needs the pointer for longer holds a RefPtr.
    static Probe* make(const char* name, Log* log) {
        auto* s = new Probe();
        s->init();
        s->setName(name);
        s->log = log;
        s->autorelease();
        return s;
    }
    // Each lifecycle override logs before it calls its base, so an entry marks the moment the call
    // arrived and comes ahead of anything the base class sets off.
    void onEnter() override {
        log->push_back("enter " + getName());
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log->push_back("entered " + getName());
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        log->push_back("exiting " + getName());
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        log->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        log->push_back("cleanup " + getName());
        Scene::cleanup();
    }
    // Silent unless logDraws is set, so a test about enter and exit order does not get an entry
    // for each drawn frame.
    void draw(Renderer&, const AffineTransform&) override {
        if (logDraws) log->push_back("draw " + getName());
    }
    void tick(float) { log->push_back("tick " + getName()); }
    // Borrowed from the test and used without a null check, so a Probe has to be built through
    // make, which sets it before any lifecycle call can come.
    Log* log = nullptr;
    bool logDraws = false;
};

// Adds the shared log to the common fixture, whose frames(n) runs n Director frames. A frame lasts
// 1/60 s: the tests below count on 30 of them covering half a second of an action.
class DirectorTest : public vxtest::DirectorTest {
  protected:
    Director& dir() { return Director::instance(); }
    Log log;
};

TEST_F(DirectorTest, FirstSceneArrivesByPushAndEntersAtTheNextFrame) {
    std::vector<std::pair<Scene*, Scene*>> pushes;
    // The hook captures a local by reference while the Director is a singleton that outlives the
    // test, so the hook is taken out again before the test returns.
    dir().setPushHook([&](Scene* running, Scene* incoming) { pushes.push_back({running, incoming}); });
    Probe* s = Probe::make("s", &log);
    s->logDraws = true;
    dir().runWithScene(s);
    // The hook runs at once; the scene enters with the next frame, before it draws.
    ASSERT_EQ(pushes.size(), 1u);
    // No scene was running, so the hook receives null for the outgoing side; a push hook has to
    // allow for that.
    EXPECT_EQ(pushes[0].first, nullptr);
    EXPECT_EQ(pushes[0].second, s);
    EXPECT_EQ(dir().getRunningScene(), nullptr);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (Log{"enter s", "entered s", "draw s"}));
    EXPECT_EQ(dir().getRunningScene(), s);
    dir().setPushHook(nullptr);
}

TEST_F(DirectorTest, ReplaceSwitchesAtTheNextDrawAndCleansUpTheOldScene) {
    std::vector<std::pair<std::string, std::string>> replaces;
    dir().setReplaceHook([&](Scene* running, Scene* incoming) {
        replaces.push_back({running->getName(), incoming->getName()});
        log.push_back("hook");
    });
    RefPtr<Probe> a = Probe::make("a", &log);
    dir().runWithScene(a);
    frames(1);
    a->schedule(vx_schedule_selector(Probe::tick), 0, 0, 0);  // would tick next frame
    log.clear();

    Probe* b = Probe::make("b", &log);
    b->logDraws = true;
    dir().replaceScene(b);
    EXPECT_EQ(log, (Log{"hook"}));  // the hook, right after the bookkeeping
    // Until the next frame makes the switch, the old scene still counts as the running one.
    EXPECT_EQ(dir().getRunningScene(), a.get());
    frames(1);
    // The frame's timers run first (still in a), then the switch, then b draws.
    EXPECT_EQ(log,
              (Log{"hook", "tick a", "exiting a", "exit a", "cleanup a", "enter b", "entered b", "draw b"}));
    EXPECT_EQ(replaces, (std::vector<std::pair<std::string, std::string>>{{"a", "b"}}));
    // A replace takes over the top slot of the stack, so the count stays at one where a push would
    // make it two.
    EXPECT_EQ(dir().getSceneCount(), 1u);
    dir().setReplaceHook(nullptr);
}

TEST_F(DirectorTest, ReplaceFromATimerShowsInTheSameFrame) {
    Probe* a = Probe::make("a", &log);
    dir().runWithScene(a);
    frames(1);
    Probe* b = Probe::make("b", &log);
    b->logDraws = true;
    // The timer's lambda keeps only a raw pointer and the pool's reference is temporary, so this
    // reference guarantees that b is alive when the timer fires and when the log is checked.
    RefPtr<Probe> keepB = b;
    a->scheduleOnce([&](float) { dir().replaceScene(b); }, "go", 0);
    log.clear();
    // Timers run before the scene switch within a frame, so a replace asked for by a timer needs
    // no second frame. The counter rising by exactly one shows that no extra frame was slipped in.
    unsigned before = dir().getTotalFrames();
    frames(1);
    EXPECT_EQ(dir().getTotalFrames(), before + 1);
    EXPECT_EQ(log, (Log{"exiting a", "exit a", "cleanup a", "enter b", "entered b", "draw b"}));
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopReturnsToIt) {
    RefPtr<Probe> a = Probe::make("a", &log);
    dir().runWithScene(a);
    frames(1);
    a->schedule(vx_schedule_selector(Probe::tick));
    frames(1);
    log.clear();

    Probe* b = Probe::make("b", &log);
    Scene *hookRunning = nullptr, *hookIncoming = nullptr;
    dir().setPushHook([&](Scene* r, Scene* i) {
        hookRunning = r;
        hookIncoming = i;
    });
    dir().pushScene(b);
    // Taking the hook out at once is fine because pushScene has already called it, before any
    // frame ran.
    dir().setPushHook(nullptr);
    EXPECT_EQ(hookRunning, a.get());
    EXPECT_EQ(hookIncoming, b);
    // Two frames but a single tick: in the first, a's timer runs ahead of the switch; in the
    // second, a is off the screen and its timer is paused.
    frames(2);
    // a is left without cleanup: its timer waits, paused.
    EXPECT_EQ(log, (Log{"tick a", "exiting a", "exit a", "enter b", "entered b"}));
    EXPECT_EQ(dir().getSceneCount(), 2u);
    log.clear();

    dir().popScene();
    // No tick in this frame: its timers ran while a was still paused, and a entered only
    // afterwards. The next frame brings the tick.
    frames(1);
    EXPECT_EQ(log, (Log{"exiting b", "exit b", "cleanup b", "enter a", "entered a"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (Log{"tick a"}));
    EXPECT_EQ(dir().getRunningScene(), a.get());
}

TEST_F(DirectorTest, PopToRootExitsEverySceneAbove) {
    dir().runWithScene(Probe::make("root", &log));
    frames(1);
    dir().pushScene(Probe::make("mid", &log));
    frames(1);
    dir().pushScene(Probe::make("top", &log));
    frames(1);
    log.clear();
    dir().popToRootScene();
    frames(1);
    // mid already exited when top was pushed over it, so here it is only cleaned up, while top
    // goes through the whole exit. The scenes go from the top down, and root enters last.
    EXPECT_EQ(log,
              (Log{"exiting top", "exit top", "cleanup top", "cleanup mid", "enter root", "entered root"}));
    EXPECT_EQ(dir().getSceneCount(), 1u);
    EXPECT_EQ(dir().getRunningScene()->getName(), "root");
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheDirector) {
    dir().runWithScene(Probe::make("only", &log));
    frames(1);
    log.clear();
    dir().popScene();
    // popScene only asks for the change; the Director ends in the next frame, once the scene has
    // exited and been cleaned up.
    EXPECT_FALSE(dir().hasEnded());
    frames(1);
    EXPECT_TRUE(dir().hasEnded());
    EXPECT_EQ(log, (Log{"exiting only", "exit only", "cleanup only"}));
    EXPECT_EQ(dir().getRunningScene(), nullptr);
    EXPECT_FALSE(dir().isAnimating());
}

// A stand-in for a transition: enters its incoming scene itself, exits the outgoing one itself.
class FakeTransition : public Scene {
  public:
    static FakeTransition* make(Scene* in, Scene* out) {
        auto* t = new FakeTransition();
        t->init();
        t->setName("T");
        t->in = in;
        t->out = out;
        t->autorelease();
        return t;
    }
    // Tells the Director to leave the enter and exit calls of the two wrapped scenes to this
    // class.
    bool isTransition() const override { return true; }
    // Leaves out the incoming scene's onEnterTransitionDidFinish, which waits for onExit below;
    // hence the log shows "enter b" long before "entered b".
    void onEnter() override {
        Scene::onEnter();
        in->onEnter();
    }
    // The outgoing scene exits and is cleaned up before the incoming one hears that the transition
    // is over. onExitTransitionDidStart is not passed on, so no "exiting a" appears in the log.
    void onExit() override {
        Scene::onExit();
        out->onExit();
        out->cleanup();
        in->onEnterTransitionDidFinish();
    }
    // Owning references: onExit still calls the outgoing scene after the transition has taken its
    // place on the stack.
    RefPtr<Scene> in, out;
};

TEST_F(DirectorTest, TransitionScenesHandleEnterAndExitOfTheirScenes) {
    std::vector<std::pair<std::string, std::string>> replaces;
    dir().setReplaceHook([&](Scene* r, Scene* i) { replaces.push_back({r->getName(), i->getName()}); });
    Probe* a = Probe::make("a", &log);
    dir().runWithScene(a);
    frames(1);
    log.clear();
    Probe* b = Probe::make("b", &log);
    dir().replaceScene(FakeTransition::make(b, a));
    frames(1);
    // Entering a transition does not exit the old scene; the transition entered b.
    EXPECT_EQ(log, (Log{"enter b"}));
    log.clear();
    // The hand-over: the Director does not enter b again; the transition's exit finishes the job.
    dir().replaceScene(b);
    frames(1);
    EXPECT_EQ(log, (Log{"exit a", "cleanup a", "entered b"}));
    EXPECT_EQ(dir().getRunningScene(), b);
    // The replace hook treats the transition as a scene like any other, so one visible change from
    // a to b is reported as two replaces.
    EXPECT_EQ(replaces, (std::vector<std::pair<std::string, std::string>>{{"a", "T"}, {"T", "b"}}));
    dir().setReplaceHook(nullptr);
}

// The overlay: drawn after whatever runs (a transition too), child of no scene, the same tree
// across scene changes, its actions on the scenes' clock; reset empties it.
TEST_F(DirectorTest, OverlayIsDrawnOverEverySceneAndOutlivesTheirChanges) {
    struct Marker : Node {
        void draw(Renderer&, const AffineTransform&) override { log->push_back("draw overlay"); }
        Log* log = nullptr;
    };
    // findOverlay only looks, whereas the getOverlay call below makes the overlay on first use.
    EXPECT_EQ(dir().findOverlay(), nullptr);
    Node* overlay = dir().getOverlay();
    EXPECT_TRUE(overlay->isRunning());
    EXPECT_EQ(overlay->getContentSize(), dir().getWinSize());
    auto* marker = new Marker();
    marker->init();
    marker->log = &log;
    overlay->addChild(marker);
    // addChild took its own reference, so this gives up the one from new and leaves the overlay as
    // the marker's owner.
    marker->release();

    Probe* a = Probe::make("a", &log);
    a->logDraws = true;
    dir().runWithScene(a);
    frames(1);
    EXPECT_EQ(log, (Log{"enter a", "entered a", "draw a", "draw overlay"}));
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_TRUE(a->getChildren().empty());

    Probe* b = Probe::make("b", &log);
    b->logDraws = true;
    dir().replaceScene(FakeTransition::make(b, a));
    log.clear();
    frames(1);
    EXPECT_EQ(log.back(), "draw overlay");
    dir().replaceScene(b);
    // Started while the replace is still pending, so the 30 frames below include the scene switch.
    // They add up to 0.5 s, and the marker must arrive at 30 in spite of it.
    marker->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    log.clear();
    frames(30);
    EXPECT_EQ(dir().getOverlay(), overlay);
    EXPECT_EQ(log[log.size() - 2], "draw b");
    EXPECT_EQ(log.back(), "draw overlay");
    EXPECT_NEAR(marker->getPositionX(), 30, 1e-3f);

    // reset lets the overlay and its children go, so without this reference the marker could not
    // be examined afterwards.
    RefPtr<Node> held = marker;
    dir().reset();
    EXPECT_EQ(dir().findOverlay(), nullptr);
    EXPECT_FALSE(held->isRunning());
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(DirectorTest, PauseStopsTimeButKeepsDrawing) {
    Scene* s = Scene::create();
    LayerColor* box = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    s->addChild(box);
    dir().runWithScene(s);
    frames(1);
    box->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames(30);
    // Half of the one-second move is done: 30 frames of 1/60 s at 60 units per second.
    EXPECT_NEAR(box->getPositionX(), 30, 1e-3f);

    dir().pause();
    unsigned drawn = dir().getTotalFrames();
    frames(30);
    EXPECT_NEAR(box->getPositionX(), 30, 1e-3f);
    EXPECT_EQ(dir().getTotalFrames(), drawn + 30);
    // The paused frames still draw the full tree: one quad for the box, and two nodes, the scene
    // and the box.
    EXPECT_EQ(Renderer::current().lastFrameStats().quads, 1u);
    EXPECT_EQ(Renderer::current().lastFrameStats().nodes, 2u);

    dir().resume();
    // Time spent paused is not made up: the action goes on from 30 and needs the other 30 frames
    // to reach 60.
    frames(30);
    EXPECT_NEAR(box->getPositionX(), 60, 1e-3f);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    Probe* s = Probe::make("s", &log);
    dir().runWithScene(s);
    frames(1);
    s->schedule(vx_schedule_selector(Probe::tick));
    dir().stopAnimation();
    unsigned drawn = dir().getTotalFrames();
    log.clear();
    frames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dir().getTotalFrames(), drawn);
    dir().startAnimation();
    frames(1);
    // One tick, not six: frames asked for while the animation was stopped are dropped rather than
    // caught up on.
    EXPECT_EQ(log, (Log{"tick s"}));
}

TEST_F(DirectorTest, AutoreleasePoolIsDrainedAtTheEndOfEachFrame) {
    struct Canary : Ref {
        explicit Canary(bool* flag) : dead(flag) {}
        ~Canary() override { *dead = true; }
        bool* dead;
    };
    dir().runWithScene(Scene::create());
    frames(1);
    bool dead = false, kept = false;
    (new Canary(&dead))->autorelease();
    // Two references at this point, the pool's and held's. The drain takes away one, so the object
    // survives with a count of 1, while the canary above, owned by the pool alone, dies.
    RefPtr<Canary> held = static_cast<Canary*>((new Canary(&kept))->autorelease());
    EXPECT_TRUE(AutoreleasePool::instance().contains(held.get()));
    frames(1);
    EXPECT_TRUE(dead);
    EXPECT_FALSE(kept);
    EXPECT_EQ(held->referenceCount(), 1u);
}

TEST_F(DirectorTest, ResetLeavesAFreshDirectorBehind) {
    Probe* s = Probe::make("s", &log);
    dir().runWithScene(s);
    frames(3);
    dir().pause();
    log.clear();
    dir().reset();
    // No frame runs between reset and this check: unlike popScene, reset takes the running scene
    // down at once.
    EXPECT_EQ(log, (Log{"exiting s", "exit s", "cleanup s"}));
    EXPECT_EQ(dir().getRunningScene(), nullptr);
    EXPECT_EQ(dir().getTotalFrames(), 0u);
    EXPECT_FALSE(dir().isPaused());
    EXPECT_TRUE(dir().isAnimating());
    EXPECT_FALSE(dir().hasEnded());
    EXPECT_NE(dir().getActionManager(), nullptr);
    // The new action manager is driven by the new scheduler.
    Scene* t = Scene::create();
    Node* n = Node::create();
    t->addChild(n);
    dir().runWithScene(t);
    frames(1);
    n->runAction(MoveBy::create(0.5f, Vec2(0, 30)));
    frames(30);
    EXPECT_NEAR(n->getPositionY(), 30, 1e-3f);
}

}  // namespace
