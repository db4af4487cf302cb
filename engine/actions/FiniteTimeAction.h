#pragma once
// An action with a known length in seconds (instant actions have length 0).
#include "engine/actions/Action.h"

namespace vx {

class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

    FiniteTimeAction* clone() const override { return nullptr; }
    FiniteTimeAction* reverse() const override { return nullptr; }

  protected:
    FiniteTimeAction() = default;
    float duration_ = 0;
};

}  // namespace vx
