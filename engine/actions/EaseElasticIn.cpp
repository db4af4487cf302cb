/*
 * Swings ever wider around 0 before arriving at 1; reversing yields EaseElasticOut with the same
 * period.
 */
#include "engine/actions/EaseElasticIn.h"

#include <cmath>

#include "engine/actions/EaseElasticOut.h"
#include "engine/base/Geometry.h"

namespace vx {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    auto* a = new EaseElasticIn();
    if (!a->initWithAction(action, period)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseElasticIn::easeTime(float t) const {
    // The formula gives about -0.0005 at t = 0 with period 0.3, so the ends are returned as they
    // are.
    if (t <= 0 || t >= 1) return t;
    const float s = period_ / 4;
    t -= 1;
    // The period is a divisor and must not be 0. With 0.3, t = 0.85 gives about -0.354.
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period_);
}

EaseElasticIn* EaseElasticIn::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, period_) : nullptr;
}

EaseElastic* EaseElasticIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseElasticOut::create(r, period_) : nullptr;
}

}  // namespace vx
