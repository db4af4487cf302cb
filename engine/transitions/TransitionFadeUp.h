#pragma once
// Tiles of the out scene shrink away in a wave running upwards.
#include "engine/transitions/TransitionFadeTR.h"

namespace vx {

class TransitionFadeUp : public TransitionFadeTR {
  public:
    static TransitionFadeUp* create(float duration, Scene* scene) {
        return make<TransitionFadeUp>(duration, scene);
    }
    const char* typeName() const override { return "TransitionFadeUp"; }

  protected:
    float order(float u, float v) const override { return v; }
};

}  // namespace vx
