// Touch dispatch (priority, claims, swallowing, changes mid-dispatch), the back key, and the
// GLView's view-pixel to design-unit conversion.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

using namespace vx;

namespace {

using Log = std::vector<std::string>;

// A targeted or standard delegate that logs "<name> <event> <touch ids>".
struct Probe : TouchDelegate {
    // Every probe in a test writes to the same log, so the order of lines is the order of calls
    // across delegates. The probe does not own the log.
    Probe(std::string n, Log* l, bool claim = true) : name(std::move(n)), log(l), claims(claim) {}
    bool ccTouchBegan(Touch* t, Event*) override {
        log->push_back(name + " began " + std::to_string(t->getId()));
        if (auto fn = onBegan) fn(t);  // a copy: the hook may replace itself
        // Read after the hook has run, so a hook can decide the claim for the very touch being
        // delivered.
        return claims;
    }
    void ccTouchMoved(Touch* t, Event*) override {
        log->push_back(name + " moved " + std::to_string(t->getId()));
    }
    void ccTouchEnded(Touch* t, Event*) override {
        log->push_back(name + " ended " + std::to_string(t->getId()));
    }
    void ccTouchCancelled(Touch* t, Event*) override {
        log->push_back(name + " cancelled " + std::to_string(t->getId()));
    }
    // Joins the ids with commas and no trailing one, so touches 0 and 1 give "0,1".
    static std::string ids(const std::vector<Touch*>& ts) {
        std::string s;
        for (Touch* t : ts) s += (s.empty() ? "" : ",") + std::to_string(t->getId());
        return s;
    }
    // The capital letter in the logged event marks a batch call to a standard delegate; single
    // touch calls log it in lower case.
    void ccTouchesBegan(const std::vector<Touch*>& ts, Event*) override {
        log->push_back(name + " Began " + ids(ts));
    }
    void ccTouchesMoved(const std::vector<Touch*>& ts, Event*) override {
        log->push_back(name + " Moved " + ids(ts));
    }
    void ccTouchesEnded(const std::vector<Touch*>& ts, Event*) override {
        log->push_back(name + " Ended " + ids(ts));
    }
    std::string name;
    Log* log;
    bool claims;
    // Empty by default, in which case ccTouchBegan goes straight to returning the claim.
    std::function<void(Touch*)> onBegan;
};

class TouchTest : public vxtest::DirectorTest {
  protected:
    TouchDispatcher& d() { return *Director::instance().getTouchDispatcher(); }
    // Touches with ids 0..n-1 at design points along the bottom.
    void down(std::vector<int> ids) { send(TouchPhase::Began, ids); }
    void move(std::vector<int> ids) { send(TouchPhase::Moved, ids); }
    void up(std::vector<int> ids) { send(TouchPhase::Ended, ids); }
    void send(TouchPhase phase, const std::vector<int>& ids) {
        std::vector<TouchReport> touches;
        for (int id : ids) touches.push_back({id, Vec2(10.0f * float(id + 1), 100)});
        view().handleTouches(phase, touches);
    }
    // Delegates live in the fixture, so they outlive the Director reset in TearDown (which cancels
    // the touches still down).
    Probe& probe(const char* name, bool claims = true) { return probes.emplace_back(name, &log, claims); }
    Log log;
    std::deque<Probe> probes;
};

TEST_F(TouchTest, TargetedByPriorityThenStandardWithWhatIsLeft) {
    Probe &watcher = probe("watcher"), &grabber = probe("grabber"), &never = probe("never"),
          &all = probe("all");
    // Registered before the watcher although it runs after it, so the expected order can only come
    // from the priorities.
    d().addTargetedDelegate(&grabber, 0, true);
    d().addTargetedDelegate(&watcher, -10, false);  // earlier, does not swallow
    d().addTargetedDelegate(&never, 5, true);
    d().addStandardDelegate(&all, 0);
    down({0});
    move({0});
    up({0});
    // The watcher claims touch 0 without swallowing it, so it goes on to the grabber, which claims
    // and swallows it. Nothing is left for the later targeted delegate or the standard one, and
    // moves and ends go to both claimers in the same order.
    EXPECT_EQ(log, (Log{"watcher began 0", "grabber began 0", "watcher moved 0", "grabber moved 0",
                        "watcher ended 0", "grabber ended 0"}));
}

TEST_F(TouchTest, ClaimsArePerDelegateAndPerTouch) {
    Probe &picky = probe("picky"), &rest = probe("rest");
    // Refuses touch 0 and claims touch 1; this works because ccTouchBegan reads the claim after
    // calling the hook.
    picky.onBegan = [&](Touch* t) { picky.claims = t->getId() == 1; };
    d().addTargetedDelegate(&picky, 0, true);
    d().addStandardDelegate(&rest, 0);
    down({0, 1});
    move({0, 1});
    up({0, 1});
    // Targeted delegates see both touches one by one before the standard delegate gets a single
    // batch of those not swallowed, here only touch 0. That split holds through move and end.
    EXPECT_EQ(log, (Log{"picky began 0", "picky began 1", "rest Began 0", "picky moved 1", "rest Moved 0",
                        "picky ended 1", "rest Ended 0"}));
}

TEST_F(TouchTest, EqualPrioritiesHearTheNewestFirst) {
    // Neither probe claims, so the touch runs on and both log it.
    Probe &first = probe("first", false), &second = probe("second", false);
    d().addTargetedDelegate(&first, 0, true);
    d().addTargetedDelegate(&second, 0, true);
    down({0});
    EXPECT_EQ(log, (Log{"second began 0", "first began 0"}));
    // Moving the newest to a later priority puts it behind.
    log.clear();
    d().setPriority(1, &second);
    // Uses id 1 because touch 0 was never lifted, and a begin for a finger already down counts as
    // a repeat.
    down({1});
    EXPECT_EQ(log, (Log{"first began 1", "second began 1"}));
}

TEST_F(TouchTest, ChangesDuringADispatchTakeEffectSafely) {
    Probe &a = probe("a"), &b = probe("b"), &late = probe("late"), &quitter = probe("quitter");
    d().addTargetedDelegate(&quitter, -20, false);
    d().addTargetedDelegate(&a, -10, false);
    d().addTargetedDelegate(&b, 0, false);
    // The removal happens before the probe returns true, so that claim must be dropped: no
    // "quitter ended" line may follow.
    quitter.onBegan = [&](Touch*) { d().removeDelegate(&quitter); };  // claims, but is gone
    a.onBegan = [&](Touch*) {
        d().removeDelegate(&b);                       // later in this very dispatch: silenced at once
        d().addTargetedDelegate(&late, -100, false);  // hears the next touch, not this one
        // Clears the hook while it is running. The copy made in ccTouchBegan keeps the running
        // closure alive, and later touches skip these changes.
        a.onBegan = nullptr;
    };
    down({0});
    EXPECT_EQ(log, (Log{"quitter began 0", "a began 0"}));
    EXPECT_FALSE(d().isRegistered(&b));
    EXPECT_FALSE(d().isRegistered(&quitter));
    log.clear();
    up({0});
    // The late delegate never saw touch 0 begin, so it has no claim on it and hears no end.
    EXPECT_EQ(log, (Log{"a ended 0"}));
    log.clear();
    down({1});
    // By the second touch the late delegate is in place, and its priority of -100 puts it ahead of
    // -10.
    EXPECT_EQ(log, (Log{"late began 1", "a began 1"}));
}

// The overlay's dispatcher hears every touch first. What it swallows when the touch begins is its
// own to the end (even once its delegate has gone); everything else reaches the scene's dispatcher
// exactly as it would with no overlay, while the overlay's watchers (claiming without swallowing,
// or standard) still hear it.
TEST_F(TouchTest, OverlayTakesWhatItSwallowsAndPassesTheRestUnchanged) {
    TouchDispatcher& front = *Director::instance().getOverlayTouchDispatcher();
    Probe &button = probe("button"), &watch = probe("watch"), &idle = probe("idle");
    Probe &scene = probe("scene"), &sceneAll = probe("sceneAll");
    button.onBegan = [&](Touch* t) { button.claims = t->getId() == 1; };
    front.addTargetedDelegate(&watch, -1, false);
    front.addTargetedDelegate(&button, 0, true);
    front.addStandardDelegate(&idle, 0);
    d().addTargetedDelegate(&scene, 0, true);
    d().addStandardDelegate(&sceneAll, 0);

    down({0, 1});
    EXPECT_EQ(log, (Log{"watch began 0", "watch began 1", "button began 0", "button began 1", "idle Began 0",
                        "scene began 0"}));
    log.clear();
    move({0, 1});
    EXPECT_EQ(log,
              (Log{"watch moved 0", "watch moved 1", "button moved 1", "idle Moved 0", "scene moved 0"}));
    log.clear();
    // The button goes mid-touch: touch 1 still never reaches the scene.
    front.removeDelegate(&button);
    move({1});
    up({0, 1});
    // (the overlay's own standard watcher now hears it, as any dispatcher's would)
    EXPECT_EQ(log, (Log{"watch moved 1", "idle Moved 1", "watch ended 0", "watch ended 1", "idle Ended 0,1",
                        "scene ended 0"}));

    // With the overlay quiet, the scene hears exactly what it heard before any overlay existed.
    front.removeAllDelegates();
    log.clear();
    down({2});
    up({2});
    EXPECT_EQ(log, (Log{"scene began 2", "scene ended 2"}));
}

// A touch the overlay ends while it begins (a watcher that cancels everything) never reaches the
// scene half way: no began without an end.
TEST_F(TouchTest, ATouchEndedDuringTheOverlaysDispatchNeverReachesTheScene) {
    TouchDispatcher& front = *Director::instance().getOverlayTouchDispatcher();
    Probe &canceller = probe("canceller", false), &scene = probe("scene");
    canceller.onBegan = [&](Touch*) { view().cancelAllTouches(); };
    front.addTargetedDelegate(&canceller, 0, true);
    d().addTargetedDelegate(&scene, 0, true);
    down({0});
    EXPECT_EQ(log, (Log{"canceller began 0"}));
    EXPECT_EQ(view().activeTouchCount(), 0u);
}

// A layer that takes itself out of the scene in the middle of its own touch call, then keeps using
// its members.
class SelfRemovingLayer : public Layer {
  public:
    static SelfRemovingLayer* make(Log* log) {
        auto* l = new SelfRemovingLayer();
        l->init();
        l->log = log;
        l->setTouchMode(TouchMode::OneByOne);
        l->setTouchEnabled(true);
        // Hands the reference from new to the autorelease pool, so the layer lives on only if a
        // parent takes it before the pool drains.
        l->autorelease();
        return l;
    }
    ~SelfRemovingLayer() override { log->push_back("destroyed"); }
    bool ccTouchBegan(Touch*, Event*) override {
        removeFromParent();  // the parent held the last reference
        // Reads a member after the removal, so the layer must still exist here; something other
        // than the parent has to hold it during the call.
        log->push_back("after removal");
        return true;
    }
    Log* log = nullptr;
};

TEST_F(TouchTest, DelegateThatRemovesItselfLivesThroughItsCall) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    frames(1);
    scene->addChild(SelfRemovingLayer::make(&log));
    frames(1);  // the pool lets go of its own reference
    down({0});
    // The destructor line comes last, so the layer dies after its call has returned, not inside
    // removeFromParent.
    EXPECT_EQ(log, (Log{"after removal", "destroyed"}));
    up({0});
    // Destroying the layer also leaves no entry behind, so lifting the finger has no dead delegate
    // to call.
    EXPECT_EQ(d().targetedCount(), 0u);
}

TEST_F(TouchTest, BackKeyReachesEveryRegisteredDelegateInOrder) {
    struct Key : KeypadDelegate {
        Key(std::string n, Log* l) : name(std::move(n)), log(l) {}
        void keyBackClicked() override {
            log->push_back(name);
            if (auto fn = onBack) fn();
        }
        std::string name;
        Log* log;
        std::function<void()> onBack;
    };
    KeypadDispatcher& k = *Director::instance().getKeypadDispatcher();
    Key one("one", &log), two("two", &log), three("three", &log);
    k.addDelegate(&one);
    k.addDelegate(&two);
    k.addDelegate(&one);  // once only
    // Changes the list while it is being walked: the second delegate is dropped before its turn,
    // and the third waits for the next press.
    one.onBack = [&] {
        k.removeDelegate(&two);
        k.addDelegate(&three);
        one.onBack = nullptr;
    };
    view().handleBackKey();
    EXPECT_EQ(log, (Log{"one"}));
    log.clear();
    view().handleBackKey();
    // Delegates are called in the order they were added, and the repeated add did not give the
    // first one a second call.
    EXPECT_EQ(log, (Log{"one", "three"}));
    k.removeAllDelegates();  // plain delegates must leave before they die
}

// A view point and the design point it maps to. View pixels start at the top-left with y down;
// design units start at the bottom-left with y up.
struct ViewCase {
    const char* name;
    float frameW, frameH;
    Vec2 view, design;
};

TEST_F(TouchTest, ExactFitStretchesTheDesignAreaOverAnyFrame) {
    const ViewCase cases[] = {
        {"same size: only y flips", 768, 1024, {0, 0}, {0, 1024}},
        {"same size, middle", 768, 1024, {384, 512}, {384, 512}},
        {"tall phone, top-left", 1080, 1920, {0, 0}, {0, 1024}},
        {"tall phone, bottom-right", 1080, 1920, {1080, 1920}, {768, 0}},
        {"tall phone, middle", 1080, 1920, {540, 960}, {384, 512}},
        {"tall phone, a quarter in", 1080, 1920, {270, 480}, {192, 768}},
        {"wide frame, axes apart", 2048, 768, {512, 192}, {192, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setFrame(c.frameW, c.frameH);
        // The design size stays 768 x 1024 whatever the frame; only the scale between the two
        // changes.
        EXPECT_EQ(Director::instance().getWinSize(), Size(768, 1024));
        // Each axis scales on its own, then y is flipped. A quarter into 1080 x 1920: 270 * 768 /
        // 1080 = 192, and 1024 - 480 * 1024 / 1920 = 768.
        Vec2 d = Director::instance().convertToGL(c.view);
        EXPECT_NEAR(d.x, c.design.x, 1e-3f);
        EXPECT_NEAR(d.y, c.design.y, 1e-3f);
        // The inverse must land on the starting pixel, so a mistake in one direction cannot hide
        // behind the other.
        Vec2 back = Director::instance().convertToUI(c.design);
        EXPECT_NEAR(back.x, c.view.x, 1e-3f);
        EXPECT_NEAR(back.y, c.view.y, 1e-3f);
    }
}

TEST_F(TouchTest, TouchesReportDesignPointsFromViewPixels) {
    setFrame(1080, 1920);
    struct Where : TouchDelegate {
        bool ccTouchBegan(Touch* t, Event*) override {
            start = t->getLocation();
            return true;
        }
        void ccTouchMoved(Touch* t, Event*) override {
            now = t->getLocation();
            prev = t->getPreviousLocation();
            first = t->getStartLocation();
            inView = t->getLocationInView();
        }
        Vec2 start, now, prev, first, inView;
    } where;
    d().addTargetedDelegate(&where, 0, true);
    const TouchReport began[] = {{7, Vec2(540, 1920)}};
    view().handleTouches(TouchPhase::Began, began);
    const TouchReport moved[] = {{7, Vec2(1080, 960)}};
    view().handleTouches(TouchPhase::Moved, moved);
    EXPECT_EQ(where.start, Vec2(384, 0));
    EXPECT_EQ(where.first, Vec2(384, 0));
    EXPECT_EQ(where.prev, Vec2(384, 0));
    EXPECT_EQ(where.now, Vec2(768, 512));
    EXPECT_EQ(where.inView, Vec2(1080, 960));
    // A second begin for a finger already down is a repeat, not a new touch.
    view().handleTouches(TouchPhase::Began, moved);
    EXPECT_EQ(view().activeTouchCount(), 1u);
    view().handleTouches(TouchPhase::Ended, moved);
    EXPECT_EQ(view().activeTouchCount(), 0u);

    // A script's touches come as design points: those stay exactly as given, and the view
    // pixels are where they lie on the frame.
    const TouchReport scripted[] = {{3, Vec2(384, 0)}};
    view().handleTouches(TouchPhase::Began, scripted, TouchUnits::DesignPoints);
    const TouchReport scriptedMove[] = {{3, Vec2(100.1f, 333.3f)}};
    view().handleTouches(TouchPhase::Moved, scriptedMove, TouchUnits::DesignPoints);
    EXPECT_EQ(where.start, Vec2(384, 0));
    EXPECT_EQ(where.now, Vec2(100.1f, 333.3f));
    EXPECT_NEAR(where.inView.x, 100.1f * 1080 / 768, 1e-3f);
    EXPECT_NEAR(where.inView.y, 1920 - 333.3f * 1920 / 1024, 1e-3f);
    view().handleTouches(TouchPhase::Cancelled, scriptedMove, TouchUnits::DesignPoints);
    EXPECT_EQ(view().activeTouchCount(), 0u);
    d().removeDelegate(&where);
}

}  // namespace
