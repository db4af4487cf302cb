#pragma once
// Switches the target's grid off at once, so the node is drawn normally.
#include "engine/actions/ActionInstant.h"

namespace vx {

class StopGrid : public ActionInstant {
  public:
    static StopGrid* create();
    void update(float t) override;
    StopGrid* clone() const override { return create(); }
    StopGrid* reverse() const override { return create(); }

  protected:
    StopGrid() = default;
};

}  // namespace vx
