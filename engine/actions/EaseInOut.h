#pragma once
// Power easing in and out: (2t)^rate / 2 for the first half, 1 - (2(1-t))^rate / 2 for the second.
// Times outside [0, 1] (from an enclosing ease) keep their sign through the power.
#include "engine/actions/EaseRateAction.h"

namespace vx {

class EaseInOut : public EaseRateAction {
  public:
    static EaseInOut* create(ActionInterval* action, float rate);

    float easeTime(float t) const override;
    EaseInOut* clone() const override;
    EaseRateAction* reverse() const override;

  protected:
    EaseInOut() = default;
};

}  // namespace vx
