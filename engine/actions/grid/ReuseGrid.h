#pragma once
// Lets the next `times` grid effects on the target take over its current grid as it is (keeping
// the deformation) instead of starting from a flat one.
#include "engine/actions/ActionInstant.h"

namespace vx {

class ReuseGrid : public ActionInstant {
  public:
    static ReuseGrid* create(int times);
    void update(float t) override;
    ReuseGrid* clone() const override { return create(times_); }
    ReuseGrid* reverse() const override { return create(times_); }

  protected:
    explicit ReuseGrid(int times) : times_(times) {}
    int times_;
};

}  // namespace vx
