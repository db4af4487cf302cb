/*
 * Joins two half-size back curves; the result is symmetric about the middle, so reverse() keeps
 * the same easing.
 */
#include "engine/actions/EaseBackInOut.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    auto* a = new EaseBackInOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseBackInOut::easeTime(float t) const {
    constexpr float s = 1.70158f * 1.525f;
    // t now runs from 0 to 2, and both halves meet at 0.5. An input of 0.25 gives about -0.1 and
    // 0.75 about 1.1, outside the 0 to 1 range.
    t *= 2;
    if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

EaseBackInOut* EaseBackInOut::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c) : nullptr;
}

ActionEase* EaseBackInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseBackInOut::create(r) : nullptr;
}

}  // namespace vx
