#pragma once
// Base of the bounce easings. The base form itself leaves the motion linear; bounceTime() is the
// shared curve: four parabolic arcs (7.5625 t^2 pieces) that touch 1 at t = 1/2.75, 2/2.75,
// 2.5/2.75 and 1, with falling heights 0.75, 0.9375, 0.984375 between them.
#include "engine/actions/ActionEase.h"

namespace vx {

class EaseBounce : public ActionEase {
  public:
    static EaseBounce* create(ActionInterval* action);
    static float bounceTime(float t);

    EaseBounce* clone() const override;
    EaseBounce* reverse() const override;

  protected:
    EaseBounce() = default;
};

}  // namespace vx
