#pragma once
// Fades the target to transparent (0) from its opacity when the action starts.
#include "engine/actions/FadeTo.h"

namespace vx {

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float d);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;

  protected:
    explicit FadeOut(float d) : FadeTo(d, 0) {}
};

}  // namespace vx
