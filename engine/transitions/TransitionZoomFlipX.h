#pragma once
// The scenes flip about the vertical axis, shrinking at the middle.
#include "engine/transitions/TransitionFlip3D.h"

namespace vx {

class TransitionZoomFlipX : public TransitionFlip3D {
  public:
    static TransitionZoomFlipX* create(float duration, Scene* scene) {
        return make<TransitionZoomFlipX>(duration, scene);
    }
    const char* typeName() const override { return "TransitionZoomFlipX"; }

  protected:
    Vec2 axis() const override { return Vec2(0, 1); }
    bool zoom() const override { return true; }
};

}  // namespace vx
