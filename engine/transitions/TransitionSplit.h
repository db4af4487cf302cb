#pragma once
// The out scene splits into three columns that slide away, alternately down and up, or into three
// rows sliding left and right, uncovering the in scene.
#include "engine/transitions/TransitionScene.h"

namespace vx {

class TransitionSplit : public TransitionScene {
  public:
    enum class Parts { Columns, Rows };
    static TransitionSplit* create(float duration, Scene* scene, Parts parts);
    static constexpr const char* name(Parts parts) {
        return parts == Parts::Rows ? "TransitionSplitRows" : "TransitionSplitCols";
    }
    const char* typeName() const override { return name(parts_); }

  protected:
    void render(Renderer& renderer, const AffineTransform& world, float t) override;

  private:
    static constexpr int kParts = 3;
    Parts parts_ = Parts::Columns;
};

}  // namespace vx
