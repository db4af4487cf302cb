/*
 * Gives the base class a centred bar shape with the in scene as the timer.
 */
#pragma once
// Progress wipe: the in scene grows out of the centre.
#include "engine/transitions/TransitionProgress.h"

namespace vx {

class TransitionProgressInOut : public TransitionProgress {
  public:
    static TransitionProgressInOut* create(float duration, Scene* scene) {
        return make<TransitionProgressInOut>(duration, scene);
    }
    const char* typeName() const override { return "TransitionProgressInOut"; }

  protected:
    bool shape(Wipe& w) const override {
        w.type = ProgressTimerType::Bar;
        w.midpoint = Vec2(0.5f, 0.5f);
        w.barChangeRate = Vec2(1, 1);
        w.reverse = false;
        // The out scene is drawn whole underneath and the in scene's fraction is t itself, so a
        // quarter of the way through it is 0.25.
        w.outIsTimer = false;
        return true;
    }
};

}  // namespace vx
