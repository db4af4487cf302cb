#pragma once
// Back easing in and out, overshoot 1.70158 * 1.525 at both ends, each half the back curve
// scaled into its half of the time.
#include "engine/actions/ActionEase.h"

namespace vx {

class EaseBackInOut : public ActionEase {
  public:
    static EaseBackInOut* create(ActionInterval* action);

    float easeTime(float t) const override;
    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;

  protected:
    EaseBackInOut() = default;
};

}  // namespace vx
