#pragma once
// The out scene breaks into tiles that shrink away in a wave, uncovering the in scene: from the
// bottom-left towards the top right. The other tile fades only change the wave's direction.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionFadeTR : public TransitionScene {
  public:
    static TransitionFadeTR* create(float duration, Scene* scene) {
        return make<TransitionFadeTR>(duration, scene);
    }
    const char* typeName() const override { return "TransitionFadeTR"; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
    // When a tile goes, from 0 (first) to 1 (last), for the tile centre (u, v) in the unit square.
    virtual float order(float u, float v) const { return (u + v) * 0.5f; }
};

}  // namespace vx
