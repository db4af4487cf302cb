#pragma once
// The out scene shrinks to half size and jumps away to the left; the in scene jumps in from the right at half
// size and grows (each part a third of the time).
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionJumpZoom : public TransitionScene {
  public:
    static TransitionJumpZoom* create(float duration, Scene* scene) {
        return make<TransitionJumpZoom>(duration, scene);
    }
    static constexpr const char* kName = "TransitionJumpZoom";
    const char* typeName() const override { return kName; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
};

}  // namespace vx
