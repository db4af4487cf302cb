#pragma once
// The in scene moves in from the right edge over the out scene.
#include "engine/transitions/TransitionMoveInL.h"

namespace vx {

class TransitionMoveInR : public TransitionMoveInL {
  public:
    static TransitionMoveInR* create(float duration, Scene* scene) {
        return make<TransitionMoveInR>(duration, scene);
    }
    const char* typeName() const override { return "TransitionMoveInR"; }

  protected:
    Vec2 from() const override { return Vec2(1, 0); }
};

}  // namespace vx
