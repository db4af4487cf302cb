/*
 * Eases both ends by joining two power curves at the midpoint, with copies made from a copy of the
 * wrapped action.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* a = new EaseInOut();
    if (!a->initWithAction(action, rate)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseInOut::easeTime(float t) const {
    t *= 2;
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    if (t < 1) return 0.5f * std::copysign(std::pow(std::fabs(t), rate_), t);
    return 1.0f - 0.5f * std::copysign(std::pow(std::fabs(2.0f - t), rate_), 2.0f - t);
}

EaseInOut* EaseInOut::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, rate_) : nullptr;
}

// The curve is symmetric about its midpoint, so the rate is kept.
EaseRateAction* EaseInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseInOut::create(r, rate_) : nullptr;
}

}  // namespace vx
