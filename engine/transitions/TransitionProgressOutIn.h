/*
 * Gives the base class a centred bar shape with the out scene as the timer.
 */
#pragma once
// Progress wipe: the out scene shrinks into the centre.
#include "engine/transitions/TransitionProgress.h"

namespace vx {

class TransitionProgressOutIn : public TransitionProgress {
  public:
    static TransitionProgressOutIn* create(float duration, Scene* scene) {
        return make<TransitionProgressOutIn>(duration, scene);
    }
    const char* typeName() const override { return "TransitionProgressOutIn"; }

  protected:
    bool shape(Wipe& w) const override {
        w.type = ProgressTimerType::Bar;
        w.midpoint = Vec2(0.5f, 0.5f);
        w.barChangeRate = Vec2(1, 1);
        w.reverse = false;
        // The in scene is drawn whole underneath and the out scene's fraction is 1 - t, so a
        // quarter of the way through it is 0.75.
        w.outIsTimer = true;
        return true;
    }
};

}  // namespace vx
