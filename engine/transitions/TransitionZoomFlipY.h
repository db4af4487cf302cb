#pragma once
// The scenes flip about the horizontal axis, shrinking at the middle.
#include "engine/transitions/TransitionFlip3D.h"

namespace vx {

class TransitionZoomFlipY : public TransitionFlip3D {
  public:
    static TransitionZoomFlipY* create(float duration, Scene* scene) {
        return make<TransitionZoomFlipY>(duration, scene);
    }
    const char* typeName() const override { return "TransitionZoomFlipY"; }

  protected:
    Vec2 axis() const override { return Vec2(1, 0); }
    bool zoom() const override { return true; }
};

}  // namespace vx
