#pragma once
// The in scene slides in from the bottom edge, pushing the out scene out.
#include "engine/transitions/TransitionSlideInL.h"

namespace vx {

class TransitionSlideInB : public TransitionSlideInL {
  public:
    static TransitionSlideInB* create(float duration, Scene* scene) {
        return make<TransitionSlideInB>(duration, scene);
    }
    const char* typeName() const override { return "TransitionSlideInB"; }

  protected:
    Vec2 from() const override { return Vec2(0, -1); }
};

}  // namespace vx
