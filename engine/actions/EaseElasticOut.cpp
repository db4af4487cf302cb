/*
 * Shoots past 1 and swings around it with shrinking strokes; reversing yields EaseElasticIn with
 * the same period.
 */
#include "engine/actions/EaseElasticOut.h"

#include <cmath>

#include "engine/actions/EaseElasticIn.h"
#include "engine/base/Geometry.h"

namespace vx {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* a = new EaseElasticOut();
    if (!a->initWithAction(action, period)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseElasticOut::easeTime(float t) const {
    // Without this the motion would end near 1.0005 with period 0.3, since the swing has not fully
    // died out at t = 1.
    if (t <= 0 || t >= 1) return t;
    const float s = period_ / 4;
    // The period must not be 0. With 0.3, t = 0.15 gives about 1.354.
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period_) + 1;
}

EaseElasticOut* EaseElasticOut::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, period_) : nullptr;
}

EaseElastic* EaseElasticOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseElasticIn::create(r, period_) : nullptr;
}

}  // namespace vx
