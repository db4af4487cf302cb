#pragma once
// The in scene fades in over the out scene.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionCrossFade : public TransitionScene {
  public:
    static TransitionCrossFade* create(float duration, Scene* scene) {
        return make<TransitionCrossFade>(duration, scene);
    }
    static constexpr const char* kName = "TransitionCrossFade";
    const char* typeName() const override { return kName; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
};

}  // namespace vx
