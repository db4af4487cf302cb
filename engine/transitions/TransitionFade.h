#pragma once
// The out scene fades to a colour (black by default), then the in scene fades in from it.
#include "engine/base/Color.h"
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float duration, Scene* scene) {
        return create(duration, scene, Color3B::black());
    }
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    static constexpr const char* kName = "TransitionFade";
    const char* typeName() const override { return kName; }
    const Color3B& getFadeColor() const { return color_; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;

  private:
    Color3B color_ = Color3B::black();
};

}  // namespace vx
