#pragma once
// Turns the picture half a turn about its vertical middle line (a 1 x 1 grid): at time t the
// angle is 180 * t degrees, so it ends showing its back (mirrored). Depth is halved so the near
// edge stays in view.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class FlipX3D : public Grid3DAction {
  public:
    static FlipX3D* create(float d);
    void update(float t) override;
    FlipX3D* clone() const override;

  protected:
    FlipX3D(float d) : Grid3DAction(d, GridSize(1, 1)) {}
};

}  // namespace vx
