/*
 * Drives one retained interval action by raw time steps instead of by progress, restarting it
 * whenever it is done. Control leaves the loop when the current round is unfinished, or when a
 * callback stops or restarts the action.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

namespace vx {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        logWarn("RepeatForever: no inner action");
        return nullptr;
    }
    auto* a = new RepeatForever(action);
    a->autorelease();
    return a;
}

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {
    inner_->retain();
    duration_ = action->getDuration();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::stepPrecise(double dt) {
    if (!target_) return;
    // The start count identifies this run; target_ alone would not reveal a restart on the same
    // node.
    const unsigned run = startCount();
    auto stillMine = [&] { return target_ && startCount() == run; };
    elapsed_ += dt;
    inner_->stepPrecise(dt);
    while (stillMine() && inner_->isDone()) {
        // With a 1 s round, an elapsed 2.5 leaves 1.5; the next pass leaves 0.5, which stays in
        // the unfinished round.
        const double over = inner_->elapsedPrecise() - double(inner_->getDuration());
        inner_->startWithTarget(target_);
        // Without this return a zero-length inner action would be done again at once and the loop
        // would not end.
        if (inner_->getDuration() <= 0) return;  // next round on the next step
        // Plain restart then the overshoot: the new round begins at its own start state.
        inner_->stepPrecise(over);
    }
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace vx
