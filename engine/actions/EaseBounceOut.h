#pragma once
// Bounce easing out: lands and bounces to rest at the end, bounceTime(t).
#include "engine/actions/EaseBounce.h"

namespace vx {

class EaseBounceOut : public EaseBounce {
  public:
    static EaseBounceOut* create(ActionInterval* action);

    float easeTime(float t) const override;
    EaseBounceOut* clone() const override;
    EaseBounce* reverse() const override;

  protected:
    EaseBounceOut() = default;
};

}  // namespace vx
