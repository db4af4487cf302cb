#pragma once
// Tiles of the out scene shrink away in a wave running downwards.
#include "engine/transitions/TransitionFadeTR.h"

namespace vx {

class TransitionFadeDown : public TransitionFadeTR {
  public:
    static TransitionFadeDown* create(float duration, Scene* scene) {
        return make<TransitionFadeDown>(duration, scene);
    }
    const char* typeName() const override { return "TransitionFadeDown"; }

  protected:
    float order(float u, float v) const override { return 1.0f - v; }
};

}  // namespace vx
