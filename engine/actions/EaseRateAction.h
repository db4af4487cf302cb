#pragma once
// An easing with a rate (the power of the curve).
#include "engine/actions/ActionEase.h"

namespace vx {

class EaseRateAction : public ActionEase {
  public:
    static EaseRateAction* create(ActionInterval* action, float rate);

    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

    EaseRateAction* clone() const override;
    EaseRateAction* reverse() const override;

  protected:
    EaseRateAction() = default;
    bool initWithAction(ActionInterval* action, float rate);
    float rate_ = 1;
};

}  // namespace vx
