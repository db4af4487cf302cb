/*
 * Runs a retained inner action with mirrored progress, starting and stopping it along with itself.
 */
#include "engine/actions/ReverseTime.h"

#include "engine/base/Log.h"

namespace vx {

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
    if (!action) {
        logWarn("ReverseTime: no inner action");
        return nullptr;
    }
    auto* a = new ReverseTime(action);
    a->autorelease();
    return a;
}

// The duration is read before the body runs, so create must reject null first.
ReverseTime::ReverseTime(FiniteTimeAction* action) : ActionInterval(action->getDuration()), inner_(action) {
    inner_->retain();
}

ReverseTime::~ReverseTime() {
    inner_->release();
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ReverseTime::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ReverseTime::update(float t) {
    // The first update, at t = 0, puts the inner action in its end state; t = 0.25 hands it 0.75.
    inner_->update(1.0f - t);
}

ReverseTime* ReverseTime::clone() const {
    FiniteTimeAction* c = inner_->clone();
    return c ? create(c) : nullptr;
}

// Undoing the reversal is just a forward copy of the inner action; null if the copy fails or is
// not an ActionInterval.
ActionInterval* ReverseTime::reverse() const {
    return dynamic_cast<ActionInterval*>(inner_->clone());
}

}  // namespace vx
