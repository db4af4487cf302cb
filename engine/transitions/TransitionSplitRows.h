#pragma once
// The out scene splits into three rows that slide away, alternately left and right.
#include "engine/transitions/TransitionSplitCols.h"

namespace vx {

class TransitionSplitRows : public TransitionSplitCols {
  public:
    static TransitionSplitRows* create(float duration, Scene* scene) {
        return make<TransitionSplitRows>(duration, scene);
    }
    const char* typeName() const override { return "TransitionSplitRows"; }

  protected:
    bool rows() const override { return true; }
};

}  // namespace vx
