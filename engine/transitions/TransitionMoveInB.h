#pragma once
// The in scene moves in from the bottom edge over the out scene.
#include "engine/transitions/TransitionMoveInL.h"

namespace vx {

class TransitionMoveInB : public TransitionMoveInL {
  public:
    static TransitionMoveInB* create(float duration, Scene* scene) {
        return make<TransitionMoveInB>(duration, scene);
    }
    const char* typeName() const override { return "TransitionMoveInB"; }

  protected:
    Vec2 from() const override { return Vec2(0, -1); }
};

}  // namespace vx
