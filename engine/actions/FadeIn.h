#pragma once
// Fades the target to full opacity (255) from its opacity when the action starts.
#include "engine/actions/FadeTo.h"

namespace vx {

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float d);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;

  protected:
    explicit FadeIn(float d) : FadeTo(d, 255) {}
};

}  // namespace vx
