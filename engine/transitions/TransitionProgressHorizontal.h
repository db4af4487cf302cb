#pragma once
// Progress wipe: a horizontal wipe: the in scene is uncovered from the left edge.
#include "engine/transitions/TransitionProgress.h"

namespace vx {

class TransitionProgressHorizontal : public TransitionProgress {
  public:
    static TransitionProgressHorizontal* create(float duration, Scene* scene) {
        return make<TransitionProgressHorizontal>(duration, scene);
    }
    const char* typeName() const override { return "TransitionProgressHorizontal"; }

  protected:
    bool shape(Wipe& w) const override {
        w.type = ProgressTimerType::Bar;
        w.midpoint = Vec2(1, 0);
        w.barChangeRate = Vec2(1, 0);
        w.reverse = false;
        w.outIsTimer = true;
        return true;
    }
};

}  // namespace vx
