#pragma once
// The in scene slides in from the right edge, pushing the out scene out.
#include "engine/transitions/TransitionSlideInL.h"

namespace vx {

class TransitionSlideInR : public TransitionSlideInL {
  public:
    static TransitionSlideInR* create(float duration, Scene* scene) {
        return make<TransitionSlideInR>(duration, scene);
    }
    const char* typeName() const override { return "TransitionSlideInR"; }

  protected:
    Vec2 from() const override { return Vec2(1, 0); }
};

}  // namespace vx
