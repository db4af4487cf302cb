#pragma once
// Turns the target by `angle` degrees (clockwise positive) over the duration, from its rotation
// when the action starts.
#include "engine/actions/ActionInterval.h"

namespace vx {

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float d, float angle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

  protected:
    RotateBy(float d, float angle) : ActionInterval(d), angle_(angle) {}
    float angle_;
    float start_ = 0;
};

}  // namespace vx
