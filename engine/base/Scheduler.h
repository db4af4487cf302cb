#pragma once
// The one clock of the engine. Each update(dt) runs, in this order:
//   1. the per-frame update callbacks, by priority (lower first; equal priorities in the order
//      they were scheduled);
//   2. the timers, target by target in the order targets were first scheduled;
//   3. the system-priority updates (kPrioritySystem): the action manager. Actions therefore run
//      after the timers, and an action started by a timer or update takes its first step in the
//      same frame.
//
// Timer rule: a timer scheduled with interval i, repeat r and delay d fires first when d seconds
// of scheduler time have passed since it was scheduled (i seconds when d is 0), then every i
// seconds, r + 1 times in all (forever with kRepeatForever). Interval 0 means every update. Time
// is counted only from updates that start after the request, so a timer scheduled from inside a
// callback starts counting at the next update. Phase is kept (an interval measured from the due
// time, not from the late frame), and a timer fires at most once per update. The callback
// receives the time since its previous call (since scheduling, for the first one).
//
// A request for a selector that is already scheduled on that target only updates its interval.
// Unscheduling, scheduling and pausing from inside callbacks is safe. Targets are not retained
// while scheduled (their destructors unschedule them) but are retained during their callbacks.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace vx {

class Scheduler : public Ref {
  public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    static constexpr int kPrioritySystem = INT_MIN;
    static constexpr int kPriorityNonSystemMin = INT_MIN + 1;

    Scheduler();
    ~Scheduler() override;

    // Scales every dt handed to update(); 1 by default.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                          bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        scheduleSelector(selector, target, interval, kRepeatForever, 0, paused);
    }
    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // Lambda timers, named by `key` per target (same pending rule as selectors).
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    // Per-frame update of `target` (anything with update(float)). A target has at most one.
    template <class T>
    void scheduleUpdateForTarget(T* target, int priority, bool paused) {
        scheduleUpdate(static_cast<Ref*>(target), priority, paused,
                       [target](float dt) { target->update(dt); });
    }
    void scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback);
    void unscheduleUpdateForTarget(Ref* target);
    bool hasUpdate(const Ref* target) const;

    // Every timer and the update of the target.
    void unscheduleAllForTarget(Ref* target);
    // Everything except the system-priority updates (the action manager).
    void unscheduleAll();

    // A paused target's timers and update do not run and do not count time. Pausing a target that
    // has nothing scheduled yet is remembered for what it schedules later, until it resumes or is
    // unscheduled entirely.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void update(float dt);

    // Number of live timers of the target (tests, dumps).
    size_t timerCount(const Ref* target) const;

  private:
    struct Timer;
    struct UpdateEntry;
    struct TargetEntry;

    TargetEntry& targetFor(Ref* target, bool paused);
    TargetEntry* findTarget(const Ref* target) const;
    Timer* findSelectorTimer(const TargetEntry& entry, SEL_SCHEDULE selector) const;
    Timer* findKeyTimer(const TargetEntry& entry, const std::string& key) const;
    void addTimer(Ref* target, bool paused, std::unique_ptr<Timer> timer);
    void runTimer(Timer& timer, double dt);
    void purge();

    float timeScale_ = 1;
    bool updating_ = false;
    uint64_t updateSerial_ = 0;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;         // sorted by priority
    std::vector<std::shared_ptr<UpdateEntry>> pendingUpdates_;  // requested during update()
    std::vector<std::unique_ptr<TargetEntry>> targets_;         // in order of first scheduling
    std::unordered_map<const Ref*, TargetEntry*> targetIndex_;
};

}  // namespace vx
