#pragma once
// The out scene splits into three columns that slide away, alternately down and up, uncovering the
// in scene. SplitRows splits into rows sliding left and right.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionSplitCols : public TransitionScene {
  public:
    static TransitionSplitCols* create(float duration, Scene* scene) {
        return make<TransitionSplitCols>(duration, scene);
    }
    const char* typeName() const override { return "TransitionSplitCols"; }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;
    virtual bool rows() const { return false; }
    static constexpr int kParts = 3;
};

}  // namespace vx
