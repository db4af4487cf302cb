/*
 * Applies a power curve to the progress, and copies or reverses an ease by copying or reversing
 * the wrapped action first.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* a = new EaseIn();
    if (!a->initWithAction(action, rate)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

// A fractional power of a negative number is NaN, so the power takes |t|; rate 2 maps -0.5 to
// -0.25.
float EaseIn::easeTime(float t) const {
    return std::copysign(std::pow(std::fabs(t), rate_), t);
}

EaseIn* EaseIn::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, rate_) : nullptr;
}

EaseRateAction* EaseIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseIn::create(r, 1.0f / rate_) : nullptr;
}

}  // namespace vx
