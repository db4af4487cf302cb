#pragma once
// Back easing in: pulls back a little before going (overshoot 1.70158):
// t^2 ((s + 1) t - s).
#include "engine/actions/ActionEase.h"

namespace vx {

class EaseBackIn : public ActionEase {
  public:
    static EaseBackIn* create(ActionInterval* action);

    float easeTime(float t) const override;
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;

  protected:
    EaseBackIn() = default;
};

}  // namespace vx
