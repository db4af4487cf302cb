#pragma once
// Bounce easing in: the bounce curve played backwards, 1 - bounceTime(1 - t).
#include "engine/actions/EaseBounce.h"

namespace vx {

class EaseBounceIn : public EaseBounce {
  public:
    static EaseBounceIn* create(ActionInterval* action);

    float easeTime(float t) const override;
    EaseBounceIn* clone() const override;
    EaseBounce* reverse() const override;

  protected:
    EaseBounceIn() = default;
};

}  // namespace vx
