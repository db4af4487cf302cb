#pragma once
// A grid effect that moves separate tiles (TiledGrid3D).
#include "engine/actions/grid/GridAction.h"
#include "engine/actions/grid/TiledGrid3D.h"

namespace vx {

class TiledGrid3DAction : public GridAction {
  public:
    TiledGrid3D* getTiledGrid() const { return static_cast<TiledGrid3D*>(grid_.get()); }

    Quad3 tile(int x, int y) const { return grid_ ? getTiledGrid()->tile(x, y) : Quad3(); }
    Quad3 originalTile(int x, int y) const { return grid_ ? getTiledGrid()->originalTile(x, y) : Quad3(); }
    void setTile(int x, int y, const Quad3& q) {
        if (grid_) getTiledGrid()->setTile(x, y, q);
    }

  protected:
    TiledGrid3DAction(float d, GridSize gridSize) : GridAction(d, gridSize) {}
    GridBase* makeGrid(const Size& area) const override;
    bool fits(GridBase* grid) const override;
    // Every tile back at its original place, each corner then moved by a whole random offset within
    // ±range (z too when shakeZ), from the engine's seeded generator. The shaky and shattered tiles share it.
    void joltTilesFromOriginal(int range, bool shakeZ);
};

}  // namespace vx
