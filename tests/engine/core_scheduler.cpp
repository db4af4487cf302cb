// Scheduler timing: when timers fire, how often, and what is safe to do from inside a callback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"

using namespace vx;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A target that records the frame number of every call and can run a hook from inside it.
class Probe : public Ref {
  public:
    Probe() = default;
    void tick(float dt) {
        frames.push_back(*clock);
        dts.push_back(dt);
        if (onTick) onTick();
    }
    void other(float) { otherFrames.push_back(*clock); }
    void update(float) {
        if (onUpdate) onUpdate();
    }
    const int* clock = nullptr;
    std::vector<int> frames, otherFrames;
    std::vector<float> dts;
    std::function<void()> onTick, onUpdate;
};

class SchedulerTest : public ::testing::Test {
  protected:
    Probe* probe() {
        auto* p = new Probe();
        p->clock = &frame;
        owned.push_back(p);
        p->release();
        return p;
    }
    void run(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            s->update(dt);
        }
    }
    RefPtr<Scheduler> s = RefPtr<Scheduler>(new Scheduler());
    std::vector<RefPtr<Probe>> owned;
    int frame = 0;
    void SetUp() override { s->release(); }  // RefPtr holds the only reference
};

struct TimingCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;                 // how long to run
    std::vector<int> expected;  // frame numbers of the calls
};

TEST_F(SchedulerTest, TimersFireAtTheirDueFrames) {
    const unsigned forever = Scheduler::kRepeatForever;
    const TimingCase cases[] = {
        {"delay 0.5, interval 1, repeat 2: 0.5 s, 1.5 s, 2.5 s", 1.0f, 2, 0.5f, 200, {30, 90, 150}},
        {"every frame", 0, forever, 0, 5, {1, 2, 3, 4, 5}},
        {"one shot, no delay: next update", 0, 0, 0, 200, {1}},
        {"one shot after 0.25 s", 0, 0, 0.25f, 200, {15}},
        {"one shot with an interval: interval unused", 0.2f, 0, 0.1f, 200, {6}},
        {"interval 0.5, no delay: first after one interval",
         0.5f,
         forever,
         0,
         200,
         {30, 60, 90, 120, 150, 180}},
        {"interval 0.1, repeat 3: four calls", 0.1f, 3, 0, 200, {6, 12, 18, 24}},
        {"delay then every frame, twice more", 0, 2, 1.0f, 200, {60, 61, 62}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame = 0;
        Probe* p = probe();
        s->scheduleSelector(vx_schedule_selector(Probe::tick), p, c.interval, c.repeat, c.delay, false);
        run(c.frames);
        EXPECT_EQ(p->frames, c.expected);
        s->unscheduleAllForTarget(p);
    }
}

TEST_F(SchedulerTest, CallbackReceivesTimeSinceItsPreviousCall) {
    Probe* p = probe();
    s->scheduleSelector(vx_schedule_selector(Probe::tick), p, 1.0f, 2, 0.5f, false);
    run(200);
    ASSERT_EQ(p->dts.size(), 3u);
    EXPECT_NEAR(p->dts[0], 0.5f, 1e-4f);
    EXPECT_NEAR(p->dts[1], 1.0f, 1e-4f);
    EXPECT_NEAR(p->dts[2], 1.0f, 1e-4f);
    EXPECT_FALSE(s->isScheduled(vx_schedule_selector(Probe::tick), p));
}

TEST_F(SchedulerTest, LongRunsKeepTheirPhase) {
    // 0.03 s frames against a 0.05 s interval: calls must average one per 0.05 s, not one per two
    // frames (which restarting the count at each call would give).
    Probe* p = probe();
    s->scheduleSelector(vx_schedule_selector(Probe::tick), p, 0.05f, Scheduler::kRepeatForever, 0, false);
    run(999, 0.03f);  // 29.97 s
    EXPECT_EQ(p->frames.size(), 599u);
}

TEST_F(SchedulerTest, PendingRequestOnlyChangesTheInterval) {
    Probe* p = probe();
    auto sel = vx_schedule_selector(Probe::tick);
    s->scheduleSelector(sel, p, 1.0f, Scheduler::kRepeatForever, 0, false);
    run(30);
    // Repeat 0 and a 5 s delay are ignored: only the interval changes. The half second already
    // counted is past due, so it fires at the next update (once, no backlog) and then keeps to
    // the 0.25 s grid since scheduling: 0.75 s, 1.0 s.
    s->scheduleSelector(sel, p, 0.25f, 0, 5.0f, false);
    run(40);
    EXPECT_EQ(p->frames, (std::vector<int>{31, 45, 60}));
    EXPECT_EQ(s->timerCount(p), 1u);
}

TEST_F(SchedulerTest, UnscheduleAndScheduleFromInsideCallbacks) {
    Probe* a = probe();
    Probe* b = probe();
    auto tick = vx_schedule_selector(Probe::tick);
    auto other = vx_schedule_selector(Probe::other);
    s->scheduleSelector(tick, a, 0, Scheduler::kRepeatForever, 0, false);
    s->scheduleSelector(other, b, 0, Scheduler::kRepeatForever, 0, false);
    a->onTick = [&] {
        if (a->frames.size() == 2) s->unscheduleSelector(other, b);  // b's timer comes later this update
        if (a->frames.size() == 3) {
            s->unscheduleSelector(tick, a);                                         // itself
            s->scheduleSelector(other, a, 0, Scheduler::kRepeatForever, 0, false);  // starts next update
        }
    };
    run(5);
    EXPECT_EQ(a->frames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b->otherFrames, (std::vector<int>{1}));
    EXPECT_EQ(a->otherFrames, (std::vector<int>{4, 5}));
}

TEST_F(SchedulerTest, RescheduleItselfFromItsOwnCallbackStartsFresh) {
    Probe* p = probe();
    auto tick = vx_schedule_selector(Probe::tick);
    s->scheduleSelector(tick, p, 0, 0, 0.1f, false);
    p->onTick = [&] {
        if (p->frames.size() < 3) {
            s->unscheduleSelector(tick, p);
            s->scheduleSelector(tick, p, 0, 0, 0.1f, false);
        }
    };
    run(60);
    EXPECT_EQ(p->frames, (std::vector<int>{6, 12, 18}));
}

TEST_F(SchedulerTest, TargetReleasedInsideItsOwnCallbackSurvivesTheCall) {
    auto* p = new Probe();
    p->clock = &frame;
    p->onTick = [&] {
        p->release();             // the last outside reference
        p->frames.push_back(-1);  // still alive here: the scheduler holds it through the call
    };
    s->scheduleSelector(vx_schedule_selector(Probe::tick), p, 0, Scheduler::kRepeatForever, 0, false);
    run(1);  // under the address sanitizer, any use after the release shows here
    EXPECT_EQ(s->timerCount(p), 1u);
    s->unscheduleAllForTarget(p);  // what a Node's destructor does; a plain Ref must do it itself
}

TEST_F(SchedulerTest, PausedTargetsDoNotCountTime) {
    Probe* p = probe();
    s->scheduleSelector(vx_schedule_selector(Probe::tick), p, 0.5f, Scheduler::kRepeatForever, 0, false);
    run(10);
    s->pauseTarget(p);
    EXPECT_TRUE(s->isTargetPaused(p));
    run(30);
    s->resumeTarget(p);
    run(60);
    EXPECT_EQ(p->frames, (std::vector<int>{60, 90}));

    // A pause asked before anything is scheduled holds for what comes later.
    Probe* q = probe();
    s->pauseTarget(q);
    s->scheduleSelector(vx_schedule_selector(Probe::tick), q, 0, Scheduler::kRepeatForever, 0, false);
    run(3);
    EXPECT_TRUE(q->frames.empty());
    s->resumeTarget(q);
    run(1);
    EXPECT_EQ(q->frames.size(), 1u);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersThenSystem) {
    std::vector<std::string> order;
    Probe* late = probe();
    Probe* early = probe();
    Probe* mid1 = probe();
    Probe* mid2 = probe();
    Probe* system = probe();
    Probe* timer = probe();
    late->onUpdate = [&] { order.push_back("late"); };
    early->onUpdate = [&] { order.push_back("early"); };
    mid1->onUpdate = [&] { order.push_back("mid1"); };
    mid2->onUpdate = [&] { order.push_back("mid2"); };
    system->onUpdate = [&] { order.push_back("system"); };
    timer->onTick = [&] { order.push_back("timer"); };
    s->scheduleUpdateForTarget(system, Scheduler::kPrioritySystem, false);
    s->scheduleUpdateForTarget(late, 5, false);
    s->scheduleUpdateForTarget(mid1, 0, false);
    s->scheduleUpdateForTarget(early, -1, false);
    s->scheduleUpdateForTarget(mid2, 0, false);
    s->scheduleSelector(vx_schedule_selector(Probe::tick), timer, 0, Scheduler::kRepeatForever, 0, false);
    run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "mid1", "mid2", "late", "timer", "system"}));

    // An update requested from inside an update starts with the next one; a paused one skips.
    order.clear();
    Probe* added = probe();
    added->onUpdate = [&] { order.push_back("added"); };
    early->onUpdate = [&] {
        order.push_back("early");
        s->scheduleUpdateForTarget(added, -10, false);
    };
    s->pauseTarget(late);
    run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "mid1", "mid2", "timer", "system"}));
    order.clear();
    early->onUpdate = [&] { order.push_back("early"); };
    run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"added", "early", "mid1", "mid2", "timer", "system"}));

    // unscheduleAll keeps the system update.
    order.clear();
    s->unscheduleAll();
    run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"system"}));
}

TEST_F(SchedulerTest, LambdaTimersByKey) {
    Probe* p = probe();
    std::vector<int> calls;
    s->schedule([&](float) { calls.push_back(frame); }, p, "blink", 0.1f, 1, 0, false);
    // Same key again: only the interval changes.
    s->schedule([&](float) { calls.push_back(-frame); }, p, "blink", 0.2f, 5, 0, false);
    EXPECT_TRUE(s->isScheduled("blink", p));
    run(60);
    EXPECT_EQ(calls, (std::vector<int>{12, 24}));
    EXPECT_FALSE(s->isScheduled("blink", p));
}

TEST_F(SchedulerTest, TimeScaleStretchesEveryStep) {
    Probe* p = probe();
    s->setTimeScale(0.5f);
    s->scheduleSelector(vx_schedule_selector(Probe::tick), p, 0, 0, 0.5f, false);
    run(100);
    EXPECT_EQ(p->frames, (std::vector<int>{60}));
}

}  // namespace
