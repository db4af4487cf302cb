#pragma once
// The in scene slides in from the left edge and pushes the out scene out at the other side. The
// other slide-ins only change the edge.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionSlideInL : public TransitionScene {
  public:
    static TransitionSlideInL* create(float duration, Scene* scene) {
        return make<TransitionSlideInL>(duration, scene);
    }
    const char* typeName() const override { return "TransitionSlideInL"; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
    // Where the in scene starts, in window sizes (the out scene leaves the opposite way).
    virtual Vec2 from() const { return Vec2(-1, 0); }
};

}  // namespace vx
