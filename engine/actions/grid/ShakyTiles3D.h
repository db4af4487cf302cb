#pragma once
// Shakes each tile corner by a fresh random offset in [-range, range] (whole points) on each
// update, on x and y and, with shakeZ, on z too. Draws from the engine's Random.
#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class ShakyTiles3D : public TiledGrid3DAction {
  public:
    static ShakyTiles3D* create(float d, GridSize gridSize, int range, bool shakeZ);
    void update(float t) override;
    ShakyTiles3D* clone() const override;

  protected:
    ShakyTiles3D(float d, GridSize gridSize, int range, bool shakeZ)
        : TiledGrid3DAction(d, gridSize), range_(range), shakeZ_(shakeZ) {}
    int range_;
    bool shakeZ_;
};

}  // namespace vx
