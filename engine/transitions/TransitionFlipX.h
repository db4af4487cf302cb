#pragma once
// The scenes flip about the vertical axis.
#include "engine/transitions/TransitionFlip3D.h"

namespace vx {

class TransitionFlipX : public TransitionFlip3D {
  public:
    static TransitionFlipX* create(float duration, Scene* scene) {
        return make<TransitionFlipX>(duration, scene);
    }
    const char* typeName() const override { return "TransitionFlipX"; }

  protected:
    Vec2 axis() const override { return Vec2(0, 1); }
};

}  // namespace vx
