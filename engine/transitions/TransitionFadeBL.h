#pragma once
// Tiles of the out scene shrink away in a wave running towards the bottom left.
#include "engine/transitions/TransitionFadeTR.h"

namespace vx {

class TransitionFadeBL : public TransitionFadeTR {
  public:
    static TransitionFadeBL* create(float duration, Scene* scene) {
        return make<TransitionFadeBL>(duration, scene);
    }
    const char* typeName() const override { return "TransitionFadeBL"; }

  protected:
    float order(float u, float v) const override { return 1.0f - (u + v) * 0.5f; }
};

}  // namespace vx
