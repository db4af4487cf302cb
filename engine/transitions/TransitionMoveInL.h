#pragma once
// The in scene moves in from the left edge over the out scene, slowing as it arrives. The other
// move-ins only change the edge.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionMoveInL : public TransitionScene {
  public:
    static TransitionMoveInL* create(float duration, Scene* scene) {
        return make<TransitionMoveInL>(duration, scene);
    }
    const char* typeName() const override { return "TransitionMoveInL"; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
    // Where the in scene starts, in window sizes.
    virtual Vec2 from() const { return Vec2(-1, 0); }
};

}  // namespace vx
