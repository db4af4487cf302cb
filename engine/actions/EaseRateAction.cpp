/*
 * Stores the rate and delegates the wrapping of the inner action to ActionEase; a failed inner
 * copy makes clone and reverse return null.
 */
#include "engine/actions/EaseRateAction.h"

namespace vx {

EaseRateAction* EaseRateAction::create(ActionInterval* action, float rate) {
    auto* a = new EaseRateAction();
    if (!a->initWithAction(action, rate)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

// This builds a plain EaseRateAction, so a subclass must override it to keep its own curve.
EaseRateAction* EaseRateAction::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, rate_) : nullptr;
}

EaseRateAction* EaseRateAction::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r, rate_) : nullptr;
}

}  // namespace vx
