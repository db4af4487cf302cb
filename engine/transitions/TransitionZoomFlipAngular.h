#pragma once
// The scenes flip about a diagonal axis, shrinking at the middle.
#include "engine/transitions/TransitionFlip3D.h"

namespace vx {

class TransitionZoomFlipAngular : public TransitionFlip3D {
  public:
    static TransitionZoomFlipAngular* create(float duration, Scene* scene) {
        return make<TransitionZoomFlipAngular>(duration, scene);
    }
    const char* typeName() const override { return "TransitionZoomFlipAngular"; }

  protected:
    Vec2 axis() const override { return Vec2(1, 1); }
    bool zoom() const override { return true; }
};

}  // namespace vx
