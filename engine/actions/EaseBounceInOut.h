#pragma once
// Bounce easing in and out: bounce in over the first half, bounce out over the second.
#include "engine/actions/EaseBounce.h"

namespace vx {

class EaseBounceInOut : public EaseBounce {
  public:
    static EaseBounceInOut* create(ActionInterval* action);

    float easeTime(float t) const override;
    EaseBounceInOut* clone() const override;
    EaseBounce* reverse() const override;

  protected:
    EaseBounceInOut() = default;
};

}  // namespace vx
