#pragma once
// The progress wipes: one scene is drawn as a progress timer over the other. This general form
// has no wipe shape of its own and simply shows the in scene; the named wipes give the shape.
#include "engine/scene/ProgressTimer.h"
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionProgress : public TransitionScene {
  public:
    static TransitionProgress* create(float duration, Scene* scene) {
        return make<TransitionProgress>(duration, scene);
    }
    const char* typeName() const override { return "TransitionProgress"; }

  protected:
    struct Wipe {
        ProgressTimerType type = ProgressTimerType::Bar;
        Vec2 midpoint{0.5f, 0.5f};
        Vec2 barChangeRate{1, 1};
        bool reverse = false;
        // True: the out scene is the timer, going 100 -> 0 over the in scene; false: the in scene
        // is, going 0 -> 100 over the out scene.
        bool outIsTimer = true;
    };
    virtual bool shape(Wipe&) const { return false; }
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
};

}  // namespace vx
