#pragma once
// Shakes every vertex by a fresh random offset in [-range, range] (whole points) on each
// update, on x and y and, with shakeZ, on z too. Draws from the engine's Random.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class Shaky3D : public Grid3DAction {
  public:
    static Shaky3D* create(float d, GridSize gridSize, int range, bool shakeZ);
    void update(float t) override;
    Shaky3D* clone() const override;

  protected:
    Shaky3D(float d, GridSize gridSize, int range, bool shakeZ)
        : Grid3DAction(d, gridSize), range_(range), shakeZ_(shakeZ) {}
    int range_;
    bool shakeZ_;
};

}  // namespace vx
