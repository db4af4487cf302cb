#pragma once
// Turns the target to the angle `angle` (degrees, clockwise) the short way round.
//
// On start the node's rotation is brought into (-360, 360) (fmod, keeping its sign: the same look)
// and the turn is the difference to `angle`, folded into [-180, 180]. The node ends at the
// normalised start plus that turn, which shows `angle` but may read as angle +/- 360 (from 350 to
// 10 it turns +20 and ends at 370).
#include "engine/actions/ActionInterval.h"

namespace vx {

class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float d, float angle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

  protected:
    RotateTo(float d, float angle) : ActionInterval(d), angle_(angle) {}
    float angle_;
    float start_ = 0;
    float diff_ = 0;
};

}  // namespace vx
