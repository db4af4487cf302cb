/*
 * Carries the period for the elastic forms and passes it on to clones and reversed copies.
 */
#include "engine/actions/EaseElastic.h"

namespace vx {

EaseElastic* EaseElastic::create(ActionInterval* action, float period) {
    auto* a = new EaseElastic();
    if (!a->initWithAction(action, period)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    // Set before the base class decides whether the action is usable; on failure create() deletes
    // the object, so the stored value does not matter.
    period_ = period;
    return ActionEase::initWithAction(action);
}

EaseElastic* EaseElastic::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, period_) : nullptr;
}

EaseElastic* EaseElastic::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r, period_) : nullptr;
}

}  // namespace vx
