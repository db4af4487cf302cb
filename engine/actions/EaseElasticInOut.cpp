/*
 * Swings around 0 in the first half and around 1 in the second; the symmetric curve reverses to
 * itself, period included.
 */
#include "engine/actions/EaseElasticInOut.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    auto* a = new EaseElasticInOut();
    if (!a->initWithAction(action, period)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseElasticInOut::easeTime(float t) const {
    if (t <= 0 || t >= 1) return t;
    const float p = period_ != 0 ? period_ : 0.3f * 1.5f;
    const float s = p / 4;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / p);
    // Both branches meet at 0.5. With period 0.3, an input of 0.425 gives about -0.177 and 0.575
    // about 1.177.
    return 0.5f * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

EaseElasticInOut* EaseElasticInOut::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, period_) : nullptr;
}

EaseElastic* EaseElasticInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseElasticInOut::create(r, period_) : nullptr;
}

}  // namespace vx
