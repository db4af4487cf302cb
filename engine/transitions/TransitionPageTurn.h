#pragma once
// The out scene turns away like a book page, curling from its bottom-right corner over a cylinder
// and folding back to the left (backwards: from the bottom-left corner to the right), uncovering
// the in scene.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionPageTurn : public TransitionScene {
  public:
    static TransitionPageTurn* create(float duration, Scene* scene) { return create(duration, scene, false); }
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);
    static constexpr const char* kName = "TransitionPageTurn";
    const char* typeName() const override { return kName; }
    bool isBackwards() const { return backwards_; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;

  private:
    bool backwards_ = false;
};

}  // namespace vx
