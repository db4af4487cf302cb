#pragma once
// Progress wipe: a radial wipe: the in scene is uncovered by a hand sweeping clockwise from twelve o'clock.
#include "engine/transitions/TransitionProgress.h"

namespace vx {

class TransitionProgressRadialCW : public TransitionProgress {
  public:
    static TransitionProgressRadialCW* create(float duration, Scene* scene) {
        return make<TransitionProgressRadialCW>(duration, scene);
    }
    const char* typeName() const override { return "TransitionProgressRadialCW"; }

  protected:
    bool shape(Wipe& w) const override {
        w.type = ProgressTimerType::Radial;
        w.midpoint = Vec2(0.5f, 0.5f);
        w.barChangeRate = Vec2(1, 1);
        w.reverse = true;
        w.outIsTimer = true;
        return true;
    }
};

}  // namespace vx
