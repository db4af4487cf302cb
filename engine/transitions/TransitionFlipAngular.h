#pragma once
// The scenes flip about a diagonal axis.
#include "engine/transitions/TransitionFlip3D.h"

namespace vx {

class TransitionFlipAngular : public TransitionFlip3D {
  public:
    static TransitionFlipAngular* create(float duration, Scene* scene) {
        return make<TransitionFlipAngular>(duration, scene);
    }
    const char* typeName() const override { return "TransitionFlipAngular"; }

  protected:
    Vec2 axis() const override { return Vec2(1, 1); }
};

}  // namespace vx
