#pragma once
// Elastic easing in: a growing oscillation, -2^(10u) sin((u - s) 2 pi / p) with u = t - 1,
// s = p / 4 (p the period, 0.3 by default); exactly 0 and 1 at the ends.
#include "engine/actions/EaseElastic.h"

namespace vx {

class EaseElasticIn : public EaseElastic {
  public:
    static EaseElasticIn* create(ActionInterval* action, float period = kDefaultPeriod);

    float easeTime(float t) const override;
    EaseElasticIn* clone() const override;
    EaseElastic* reverse() const override;

  protected:
    EaseElasticIn() = default;
};

}  // namespace vx
