#pragma once
// The in scene moves in from the top edge over the out scene.
#include "engine/transitions/TransitionMoveInL.h"

namespace vx {

class TransitionMoveInT : public TransitionMoveInL {
  public:
    static TransitionMoveInT* create(float duration, Scene* scene) {
        return make<TransitionMoveInT>(duration, scene);
    }
    const char* typeName() const override { return "TransitionMoveInT"; }

  protected:
    Vec2 from() const override { return Vec2(0, 1); }
};

}  // namespace vx
