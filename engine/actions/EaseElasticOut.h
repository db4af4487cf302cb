#pragma once
// Elastic easing out: a dying oscillation around the end, 2^(-10t) sin((t - s) 2 pi / p) + 1,
// s = p / 4 (p the period, 0.3 by default); exactly 0 and 1 at the ends.
#include "engine/actions/EaseElastic.h"

namespace vx {

class EaseElasticOut : public EaseElastic {
  public:
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);

    float easeTime(float t) const override;
    EaseElasticOut* clone() const override;
    EaseElastic* reverse() const override;

  protected:
    EaseElasticOut() = default;
};

}  // namespace vx
