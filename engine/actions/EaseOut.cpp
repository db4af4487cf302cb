/*
 * Applies the inverse power to the progress, so a rate above 1 starts fast; copies and reverses
 * wrap a new inner action.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* a = new EaseOut();
    if (!a->initWithAction(action, rate)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseOut::easeTime(float t) const {
    // Rate 2 takes the square root: t = 0.25 gives 0.5, and -0.25 gives -0.5.
    return std::copysign(std::pow(std::fabs(t), 1.0f / rate_), t);
}

EaseOut* EaseOut::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, rate_) : nullptr;
}

EaseRateAction* EaseOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseOut::create(r, 1.0f / rate_) : nullptr;
}

}  // namespace vx
