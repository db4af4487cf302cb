#pragma once
// Back easing out: overshoots the end a little and settles (overshoot 1.70158):
// u^2 ((s + 1) u + s) + 1 with u = t - 1.
#include "engine/actions/ActionEase.h"

namespace vx {

class EaseBackOut : public ActionEase {
  public:
    static EaseBackOut* create(ActionInterval* action);

    float easeTime(float t) const override;
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;

  protected:
    EaseBackOut() = default;
};

}  // namespace vx
