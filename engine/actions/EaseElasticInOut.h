#pragma once
// Elastic easing in and out: with u = 2t - 1 and s = p / 4, -2^(10u) sin((u - s) 2 pi / p) / 2
// before the middle and 2^(-10u) sin((u - s) 2 pi / p) / 2 + 1 after it. The default period is
// 0.3 like the other elastic forms; a period of 0 stands for 0.3 * 1.5, the usual in-out value.
#include "engine/actions/EaseElastic.h"

namespace vx {

class EaseElasticInOut : public EaseElastic {
  public:
    static EaseElasticInOut* create(ActionInterval* action, float period = kDefaultPeriod);

    float easeTime(float t) const override;
    EaseElasticInOut* clone() const override;
    EaseElastic* reverse() const override;

  protected:
    EaseElasticInOut() = default;
};

}  // namespace vx
