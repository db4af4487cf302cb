/*
 * Squeezes both bounce forms into half the time and half the range each; being symmetric, it
 * reverses to itself.
 */
#include "engine/actions/EaseBounceInOut.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    auto* a = new EaseBounceInOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseBounceInOut::easeTime(float t) const {
    if (t < 0.5f) return (1.0f - bounceTime(1.0f - 2 * t)) * 0.5f;
    // Starts at 0.5, where the first half ends, so there is no jump. t = 0.25 gives about 0.117
    // and t = 0.75 about 0.883.
    return bounceTime(2 * t - 1) * 0.5f + 0.5f;
}

EaseBounceInOut* EaseBounceInOut::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c) : nullptr;
}

EaseBounce* EaseBounceInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseBounceInOut::create(r) : nullptr;
}

}  // namespace vx
