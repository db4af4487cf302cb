/*
 * Plays retained steps one after another on a shared timeline. The factories gather their steps
 * into a vector, and initWithActions records when each one begins. An update then walks forward
 * from the current step, finishing those whose time has passed and leaving the first unfinished
 * one in progress. It never walks back, so a smaller t does not undo finished steps.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/actions/ActionList.h"

namespace vx {

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    Sequence* s = createWithVariableList(first, args);
    va_end(args);
    return s;
}

Sequence* Sequence::createWithVariableList(FiniteTimeAction* first, va_list args) {
    return create(actionsFromVariableList(first, args));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(actionsOfTwo(one, two));
}

Sequence* Sequence::create(Array* actions) {
    return create(actionsFromArray(actions, "Sequence"));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    s->initWithActions(actions);
    s->autorelease();
    return s;
}

// Null entries are skipped and negative durations count as 0. Lengths 1, 0 and 2 give starts 0, 1,
// 1 and a duration of 3.
void Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double t = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        starts_.push_back(t);
        t += std::max(0.0f, a->getDuration());
    }
    duration_ = float(t);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only a step in progress needs stopping; finished ones were stopped by update, and later ones
    // have not started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    const unsigned run = startCount();
    const double now = double(t) * double(duration_);
    // A callback may stop or restart this sequence (run id or target change): stop walking then.
    auto stillMine = [&] { return target_ && startCount() == run; };
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_];
        if (!currentStarted_) {
            // At t = 1 the check is skipped, so rounding in the float duration cannot leave a late
            // step unstarted.
            if (t < 1.0f && now < starts_[current_]) return;  // not reached yet
            currentStarted_ = true;
            // Starting a step only when it is reached lets it capture the state the earlier steps
            // left.
            a->startWithTarget(target_);
        }
        const double d = std::max(0.0f, a->getDuration());
        const double local = now - starts_[current_];
        // With steps of 1 s and 2 s, t = 0.5 is 1.5 s: the first is finished here, and the second
        // gets 0.5 / 2 = 0.25.
        if (t >= 1.0f || d <= 0 || local >= d) {
            a->update(1.0f);
            // After a restart current_ belongs to the new run, and advancing it would skip a step.
            if (!stillMine()) return;
            a->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        a->update(float(std::max(0.0, local) / d));
        return;
    }
}

Sequence* Sequence::clone() const {
    const auto list = copyActions(actions_, ActionCopy::Clone);
    return list ? create(*list) : nullptr;
}

Sequence* Sequence::reverse() const {
    // The steps run backwards: each one reversed, the last first.
    const std::vector<FiniteTimeAction*> backwards(actions_.rbegin(), actions_.rend());
    const auto list = copyActions(backwards, ActionCopy::Reverse);
    return list ? create(*list) : nullptr;
}

}  // namespace vx
