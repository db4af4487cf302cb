#pragma once
// The in scene slides in from the top edge, pushing the out scene out.
#include "engine/transitions/TransitionSlideInL.h"

namespace vx {

class TransitionSlideInT : public TransitionSlideInL {
  public:
    static TransitionSlideInT* create(float duration, Scene* scene) {
        return make<TransitionSlideInT>(duration, scene);
    }
    const char* typeName() const override { return "TransitionSlideInT"; }

  protected:
    Vec2 from() const override { return Vec2(0, 1); }
};

}  // namespace vx
