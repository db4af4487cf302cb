#pragma once
// Progress wipe: a radial wipe: the in scene is uncovered by a hand sweeping counter-clockwise from twelve
// o'clock.
#include "engine/transitions/TransitionProgress.h"

namespace vx {

class TransitionProgressRadialCCW : public TransitionProgress {
  public:
    static TransitionProgressRadialCCW* create(float duration, Scene* scene) {
        return make<TransitionProgressRadialCCW>(duration, scene);
    }
    const char* typeName() const override { return "TransitionProgressRadialCCW"; }

  protected:
    bool shape(Wipe& w) const override {
        w.type = ProgressTimerType::Radial;
        w.midpoint = Vec2(0.5f, 0.5f);
        w.barChangeRate = Vec2(1, 1);
        w.reverse = false;
        w.outIsTimer = true;
        return true;
    }
};

}  // namespace vx
