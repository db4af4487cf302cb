#pragma once
// The scenes flip about the horizontal axis.
#include "engine/transitions/TransitionFlip3D.h"

namespace vx {

class TransitionFlipY : public TransitionFlip3D {
  public:
    static TransitionFlipY* create(float duration, Scene* scene) {
        return make<TransitionFlipY>(duration, scene);
    }
    const char* typeName() const override { return "TransitionFlipY"; }

  protected:
    Vec2 axis() const override { return Vec2(1, 0); }
};

}  // namespace vx
