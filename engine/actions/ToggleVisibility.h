#pragma once
// Flips the target's visibility at once.
#include "engine/actions/ActionInstant.h"

namespace vx {

class ToggleVisibility : public ActionInstant {
  public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ActionInstant* reverse() const override;

  protected:
    ToggleVisibility() = default;
};

}  // namespace vx
