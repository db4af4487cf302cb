#pragma once
// Fades the target's opacity from its value when the action starts to `opacity` (rounded to the
// nearest step on the way; exact at the end).
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace vx {

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float d, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

  protected:
    FadeTo(float d, uint8_t opacity) : ActionInterval(d), to_(opacity) {}
    uint8_t to_;
    uint8_t from_ = 255;
};

}  // namespace vx
