/*
 * Calls per-frame updates and interval timers for registered targets. Each target has one live
 * TargetEntry, found through targetIndex_, which owns its timers and points at its update.
 * update() runs the updates by priority, then the timers, then the updates of kPrioritySystem.
 * Callbacks may schedule and unschedule, because removal during an update just sets a dead flag
 * and new updates wait in pendingUpdates_; purge() does the real erasing and inserting once the
 * loops are done. Targets are retained just for the length of a call, so a target must be
 * unscheduled before it is destroyed.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace vx {

namespace {
// Sums of float frame steps land a hair below the exact due time now and then; a microsecond
// of slack keeps "30 frames of 1/60 s" equal to 0.5 s.
constexpr double kDueSlack = 1e-6;
}  // namespace

struct Scheduler::Timer {
    // Either selector or callback is set, never both; a set callback marks a timer that is found
    // by key.
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    std::function<void(float)> callback;
    Ref* target = nullptr;
    double interval = 0;
    // Stands in for the interval before the first call: delay 2 with interval 0.5 calls at 2 s,
    // 2.5 s and so on.
    double delay = 0;
    // Number of calls after the first, so 0 means a single call and 2 means three.
    unsigned repeat = kRepeatForever;
    unsigned timesExecuted = 0;
    bool useDelay = false;
    double elapsed = 0;    // towards the next due time
    double sinceLast = 0;  // handed to the callback
    // Set instead of erasing, as update() may be walking the list that holds the timer.
    bool dead = false;
    uint64_t skipSerial = 0;  // an update with this serial started before the request
};

struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    int priority = 0;
    bool paused = false;
    bool dead = false;
    uint64_t skipSerial = 0;
    std::function<void(float)> callback;
};

struct Scheduler::TargetEntry {
    Ref* target = nullptr;
    bool paused = false;
    bool dead = false;
    std::vector<std::unique_ptr<Timer>> timers;
    UpdateEntry* update = nullptr;  // owned by updates_ / pendingUpdates_

    bool hasLiveTimers() const {
        return std::any_of(timers.begin(), timers.end(), [](const auto& t) { return !t->dead; });
    }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findTarget(const Ref* target) const {
    auto it = targetIndex_.find(target);
    return it == targetIndex_.end() ? nullptr : it->second;
}

// Finds or creates the entry; paused counts just for a new one, since a known target keeps its
// current state.
Scheduler::TargetEntry& Scheduler::targetFor(Ref* target, bool paused) {
    if (TargetEntry* e = findTarget(target)) return *e;
    auto entry = std::make_unique<TargetEntry>();
    entry->target = target;
    entry->paused = paused;
    TargetEntry* raw = entry.get();
    targets_.push_back(std::move(entry));
    targetIndex_[target] = raw;
    return *raw;
}

Scheduler::Timer* Scheduler::findSelectorTimer(const TargetEntry& entry, SEL_SCHEDULE selector) const {
    for (const auto& t : entry.timers)
        if (!t->dead && !t->callback && t->selector == selector) return t.get();
    return nullptr;
}

Scheduler::Timer* Scheduler::findKeyTimer(const TargetEntry& entry, const std::string& key) const {
    for (const auto& t : entry.timers)
        if (!t->dead && t->callback && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::addTimer(Ref* target, bool paused, std::unique_ptr<Timer> timer) {
    timer->target = target;
    timer->useDelay = timer->delay > 0;
    // A timer added from inside a callback may sit in a list still being walked; the current
    // serial makes update() pass over it until the next update.
    timer->skipSerial = updating_ ? updateSerial_ : 0;
    targetFor(target, paused).timers.push_back(std::move(timer));
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat,
                                 float delay, bool paused) {
    if (!selector || !target) {
        logError("Scheduler: scheduleSelector needs a selector and a target");
        return;
    }
    if (TargetEntry* e = findTarget(target)) {
        if (Timer* t = findSelectorTimer(*e, selector)) {
            // A pending request only changes how often it comes round.
            t->interval = std::max(0.0f, interval);
            return;
        }
    }
    auto t = std::make_unique<Timer>();
    t->selector = selector;
    t->interval = std::max(0.0f, interval);
    t->repeat = repeat;
    t->delay = std::max(0.0f, delay);
    addTimer(target, paused, std::move(t));
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
    if (!callback || !target) {
        logError("Scheduler: schedule \"%s\" needs a callback and a target", key.c_str());
        return;
    }
    if (TargetEntry* e = findTarget(target)) {
        // The key is already in use: just the interval is taken over, and the new callback, repeat
        // count, delay and paused flag are ignored.
        if (Timer* t = findKeyTimer(*e, key)) {
            t->interval = std::max(0.0f, interval);
            return;
        }
    }
    auto t = std::make_unique<Timer>();
    t->key = key;
    t->callback = std::move(callback);
    t->interval = std::max(0.0f, interval);
    t->repeat = repeat;
    t->delay = std::max(0.0f, delay);
    addTimer(target, paused, std::move(t));
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    if (TargetEntry* e = findTarget(target)) {
        if (Timer* t = findSelectorTimer(*e, selector)) t->dead = true;
        // While update() runs the dead flag is enough; purging now would free entries under its
        // loops.
        if (!updating_) purge();
    }
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (TargetEntry* e = findTarget(target)) {
        if (Timer* t = findKeyTimer(*e, key)) t->dead = true;
        if (!updating_) purge();
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    TargetEntry* e = findTarget(target);
    return e && findSelectorTimer(*e, selector);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    TargetEntry* e = findTarget(target);
    return e && findKeyTimer(*e, key);
}

size_t Scheduler::timerCount(const Ref* target) const {
    TargetEntry* e = findTarget(target);
    if (!e) return 0;
    return size_t(std::count_if(e->timers.begin(), e->timers.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback) {
    if (!target || !callback) return;
    TargetEntry& e = targetFor(target, paused);
    if (e.update) {
        // The same priority keeps the existing entry together with its callback.
        if (e.update->priority == priority) return;
        // A new priority: take the entry out and put it back in its new place.
        e.update->dead = true;
        e.update = nullptr;
    }
    auto u = std::make_shared<UpdateEntry>();
    u->target = target;
    u->priority = priority;
    // Taken from the entry, not the argument, so a target paused earlier stays paused.
    u->paused = e.paused;
    u->callback = std::move(callback);
    u->skipSerial = updating_ ? updateSerial_ : 0;
    e.update = u.get();
    // Stable: after every entry of the same or a lower priority.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& x) { return p < x->priority; });
    if (updating_) {
        // Inserting shifts entries under the running loop; it walks by index and re-checks, so
        // only remember the insertion and place it after the loop.
        pendingUpdates_.push_back(u);
    } else {
        updates_.insert(pos, u);
    }
}

void Scheduler::unscheduleUpdateForTarget(Ref* target) {
    if (TargetEntry* e = findTarget(target)) {
        if (e->update) {
            e->update->dead = true;
            e->update = nullptr;
        }
        if (!updating_) purge();
    }
}

bool Scheduler::hasUpdate(const Ref* target) const {
    TargetEntry* e = findTarget(target);
    return e && e->update;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = targetIndex_.find(target);
    if (it == targetIndex_.end()) return;
    TargetEntry* e = it->second;
    for (auto& t : e->timers) t->dead = true;
    if (e->update) {
        e->update->dead = true;
        e->update = nullptr;
    }
    e->dead = true;
    // Leaving the index at once lets a callback schedule the same target again in this update: it
    // gets a fresh entry beside the dead one.
    targetIndex_.erase(it);
    if (!updating_) purge();
}

void Scheduler::unscheduleAll() {
    // Collected first, because unscheduleAllForTarget() may purge and so erase from targets_.
    std::vector<Ref*> all;
    for (auto& e : targets_)
        if (!e->dead) all.push_back(e->target);
    for (Ref* t : all) {
        TargetEntry* e = findTarget(t);
        if (!e) continue;
        // A target with a system-priority update keeps that update and loses its timers.
        if (e->update && e->update->priority == kPrioritySystem) {
            for (auto& timer : e->timers) timer->dead = true;
        } else {
            unscheduleAllForTarget(t);
        }
    }
    if (!updating_) purge();
}

void Scheduler::pauseTarget(Ref* target) {
    if (!target) return;
    // Creates an entry even for an unknown target, so whatever it schedules later starts out
    // paused.
    TargetEntry& e = targetFor(target, true);
    e.paused = true;
    if (e.update) e.update->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    TargetEntry* e = findTarget(target);
    if (!e) return;
    e->paused = false;
    if (e->update) e->update->paused = false;
    if (!updating_) purge();  // an entry kept only to remember the pause can go
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    TargetEntry* e = findTarget(target);
    return e && e->paused;
}

// Advances one timer and calls it when due. With interval 0.1 and a step of 0.35 it calls once,
// passes 0.35, and keeps about 0.05 towards the next call.
void Scheduler::runTimer(Timer& t, double dt) {
    t.elapsed += dt;
    t.sinceLast += dt;
    double due = t.useDelay ? t.delay : t.interval;
    if (t.elapsed + kDueSlack < due) return;

    float passed = float(t.sinceLast);
    t.sinceLast = 0;
    if (t.useDelay) {
        t.elapsed -= t.delay;
        t.useDelay = false;
    } else {
        t.elapsed -= t.interval;
    }
    // At most one call per update: a long frame does not leave a backlog of calls.
    if (t.interval <= 0) {
        t.elapsed = 0;
    } else if (t.elapsed >= t.interval) {
        t.elapsed = std::fmod(t.elapsed, t.interval);
    }
    ++t.timesExecuted;
    // Marked before the call, so a callback that schedules the same selector or key again gets a
    // new timer rather than a changed interval on this one.
    if (t.repeat != kRepeatForever && t.timesExecuted > t.repeat) t.dead = true;

    Ref* target = t.target;
    // The callback may drop the last other reference to its target; this one keeps it alive until
    // the call has returned.
    target->retain();
    if (t.callback) {
        auto fn = t.callback;  // the timer may be replaced from inside the call
        fn(passed);
    } else {
        (target->*(t.selector))(passed);
    }
    target->release();
}

void Scheduler::update(float dtIn) {
    double dt = double(dtIn) * double(timeScale_);
    updating_ = true;
    ++updateSerial_;
    const uint64_t serial = updateSerial_;

    // updates_ does not change size while this loop runs: additions go to pendingUpdates_ and
    // removals only set dead, so index and pointer stay good.
    auto runUpdates = [&](bool system) {
        for (size_t i = 0; i < updates_.size(); ++i) {
            UpdateEntry* u = updates_[i].get();
            if ((u->priority == kPrioritySystem) != system) continue;
            if (u->dead || u->paused || u->skipSerial == serial) continue;
            Ref* target = u->target;
            target->retain();
            auto fn = u->callback;
            fn(float(dt));
            target->release();
        }
    };

    // 1. Per-frame updates, by priority.
    runUpdates(false);

    // 2. Timers, target by target.
    for (size_t i = 0; i < targets_.size(); ++i) {
        // The vectors may grow and move during a callback, but entries and timers are held by
        // unique_ptr, so these raw pointers stay valid.
        TargetEntry* e = targets_[i].get();
        for (size_t k = 0; k < e->timers.size(); ++k) {
            // Checked before each timer, since the previous call may have paused or unscheduled
            // the whole target.
            if (e->dead || e->paused) break;
            Timer* t = e->timers[k].get();
            if (t->dead || t->skipSerial == serial) continue;
            runTimer(*t, dt);
        }
    }

    // 3. The action manager.
    runUpdates(true);

    updating_ = false;
    purge();
}

void Scheduler::purge() {
    for (auto& e : targets_) {
        auto& ts = e->timers;
        ts.erase(std::remove_if(ts.begin(), ts.end(), [](const auto& t) { return t->dead; }), ts.end());
    }
    // Every place that marks an update dead also nulls TargetEntry::update, so no entry is left
    // pointing at what goes here.
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->dead; }),
                   updates_.end());
    for (auto& u : pendingUpdates_) {
        if (u->dead) continue;
        // Goes after equal priorities, which keeps the order of the requests: a 0 joining -1, 0, 5
        // lands just before the 5.
        auto pos =
            std::upper_bound(updates_.begin(), updates_.end(), u->priority,
                             [](int p, const std::shared_ptr<UpdateEntry>& x) { return p < x->priority; });
        updates_.insert(pos, u);
    }
    pendingUpdates_.clear();
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [this](const std::unique_ptr<TargetEntry>& e) {
                                      // An idle entry goes too, unless it is paused and has to
                                      // remember that.
                                      if (!e->dead && !e->paused && !e->update && e->timers.empty()) {
                                          targetIndex_.erase(e->target);
                                          return true;
                                      }
                                      // A dead entry left the index when it was marked; erasing by
                                      // target here could remove a newer entry for the same
                                      // target.
                                      return e->dead;
                                  }),
                   targets_.end());
}

}  // namespace vx
