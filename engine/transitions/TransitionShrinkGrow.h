#pragma once
// The out scene shrinks away towards its right third while the in scene grows from its left third.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionShrinkGrow : public TransitionScene {
  public:
    static TransitionShrinkGrow* create(float duration, Scene* scene) {
        return make<TransitionShrinkGrow>(duration, scene);
    }
    static constexpr const char* kName = "TransitionShrinkGrow";
    const char* typeName() const override { return kName; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
};

}  // namespace vx
