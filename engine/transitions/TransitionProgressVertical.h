#pragma once
// Progress wipe: a vertical wipe: the in scene is uncovered from the top edge.
#include "engine/transitions/TransitionProgress.h"

namespace vx {

class TransitionProgressVertical : public TransitionProgress {
  public:
    static TransitionProgressVertical* create(float duration, Scene* scene) {
        return make<TransitionProgressVertical>(duration, scene);
    }
    const char* typeName() const override { return "TransitionProgressVertical"; }

  protected:
    bool shape(Wipe& w) const override {
        w.type = ProgressTimerType::Bar;
        w.midpoint = Vec2(0, 0);
        w.barChangeRate = Vec2(0, 1);
        w.reverse = false;
        w.outIsTimer = true;
        return true;
    }
};

}  // namespace vx
