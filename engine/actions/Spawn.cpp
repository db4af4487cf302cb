/*
 * Runs a list of actions side by side under one clock. The create forms all end in the vector one,
 * which retains the steps and takes the longest duration as its own. After a start, each update
 * turns the spawn's progress into seconds and from that into each step's own progress, while
 * finished_ records which steps need no more updates or stops.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionList.h"

namespace vx {

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    Spawn* s = createWithVariableList(first, args);
    va_end(args);
    return s;
}

Spawn* Spawn::createWithVariableList(FiniteTimeAction* first, va_list args) {
    return create(actionsFromVariableList(first, args));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(actionsOfTwo(one, two));
}

Spawn* Spawn::create(Array* actions) {
    return create(actionsFromArray(actions, "Spawn"));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    s->initWithActions(actions);
    s->autorelease();
    return s;
}

void Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    duration_ = longest;
    finished_.assign(actions_.size(), false);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared so that a spawn started again runs all its steps, as stop() leaves each one marked
    // finished.
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_) return;
    // Taken before any step runs: a changed count or a null target_ after a step's update means a
    // callback restarted or stopped the spawn, so the loop must leave at once.
    const unsigned run = startCount();
    const double now = double(t) * double(duration_);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        const double d = a->getDuration();
        // With steps of 2 s and 4 s, t = 0.25 is second 1, so they get 0.5 and 0.25; at t = 0.5
        // the first gets 1 and is stopped. Testing d <= 0 here also keeps the division below from
        // dividing by zero.
        if (t >= 1.0f || d <= 0 || now >= d) {
            finished_[i] = true;
            a->update(1.0f);
            if (!target_ || startCount() != run) return;
            a->stop();
        } else {
            a->update(float(std::max(0.0, now) / d));
            if (!target_ || startCount() != run) return;
        }
    }
}

Spawn* Spawn::clone() const {
    const auto list = copyActions(actions_, ActionCopy::Clone);
    return list ? create(*list) : nullptr;
}

Spawn* Spawn::reverse() const {
    const auto list = copyActions(actions_, ActionCopy::Reverse);
    return list ? create(*list) : nullptr;
}

}  // namespace vx
