#pragma once
// The out scene spins and shrinks to nothing during the first half; the in scene spins and grows from nothing
// during the second.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionRotoZoom : public TransitionScene {
  public:
    static TransitionRotoZoom* create(float duration, Scene* scene) {
        return make<TransitionRotoZoom>(duration, scene);
    }
    static constexpr const char* kName = "TransitionRotoZoom";
    const char* typeName() const override { return kName; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
};

}  // namespace vx
