/*
 * Gives mesh effects typed access to the grid held by the base class, and passes vertex reads and
 * writes on to it.
 */
#pragma once
// A grid effect that bends a continuous mesh (Grid3D).
#include "engine/actions/grid/Grid3D.h"
#include "engine/actions/grid/GridAction.h"

namespace vx {

class Grid3DAction : public GridAction {
  public:
    // The unchecked cast relies on makeGrid() and fits() letting nothing but a Grid3D into grid_;
    // an override of either must keep to that.
    Grid3D* getGrid3D() const { return static_cast<Grid3D*>(grid_.get()); }

    Vec3 vertex(int x, int y) const { return grid_ ? getGrid3D()->vertex(x, y) : Vec3(); }
    Vec3 originalVertex(int x, int y) const { return grid_ ? getGrid3D()->originalVertex(x, y) : Vec3(); }
    // Without a grid, before the start or after stop(), writes are dropped and the reads above
    // give a default Vec3.
    void setVertex(int x, int y, const Vec3& v) {
        if (grid_) getGrid3D()->setVertex(x, y, v);
    }

  protected:
    Grid3DAction(float d, GridSize gridSize) : GridAction(d, gridSize) {}
    GridBase* makeGrid(const Size& area) const override;
    bool fits(GridBase* grid) const override;
};

}  // namespace vx
