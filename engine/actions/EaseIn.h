#pragma once
// Power easing in: t^rate (slow start).
// Times outside [0, 1] (from an enclosing ease) keep their sign through the power.
#include "engine/actions/EaseRateAction.h"

namespace vx {

class EaseIn : public EaseRateAction {
  public:
    static EaseIn* create(ActionInterval* action, float rate);

    float easeTime(float t) const override;
    EaseIn* clone() const override;
    EaseRateAction* reverse() const override;

  protected:
    EaseIn() = default;
};

}  // namespace vx
