#pragma once
// Power easing out: t^(1/rate) (slow end).
// Times outside [0, 1] (from an enclosing ease) keep their sign through the power.
#include "engine/actions/EaseRateAction.h"

namespace vx {

class EaseOut : public EaseRateAction {
  public:
    static EaseOut* create(ActionInterval* action, float rate);

    float easeTime(float t) const override;
    EaseOut* clone() const override;
    EaseRateAction* reverse() const override;

  protected:
    EaseOut() = default;
};

}  // namespace vx
