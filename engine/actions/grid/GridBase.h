#pragma once
// The deformable mesh a grid action bends a node with. Pure data, no GL: the renderer draws a node
// whose grid is active by drawing the node (and its children) into a texture covering the grid's
// area, then drawing that texture through the mesh.
//
// Space: the node's local space, in points: (0, 0) is the bottom-left corner of the node's content
// box and the grid covers getAreaSize() (the node's content size when the action started; for a
// scene or layer that is the window). Cell (x, y) spans [x, x+1] * step by [y, y+1] * step. The
// texture coordinate of a mesh point is its original position divided by the area size
// (u = x / w, v = y / h, v up). z is towards the viewer, in points; z = 0 lies on the node.
//
// Two kinds: Grid3D (a continuous mesh of (cols+1) * (rows+1) vertices) and TiledGrid3D (cols * rows
// separate tiles). Including this header brings in both.
#include "engine/actions/grid/GridSize.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace vx {

class GridBase : public Ref {
  public:
    ~GridBase() override;

    const GridSize& getGridSize() const { return gridSize_; }
    const Size& getAreaSize() const { return areaSize_; }
    // The size of one cell.
    Vec2 getStep() const { return step_; }

    // The renderer draws the node through the grid only while it is active.
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

    // How many further grid actions may take over this grid as it is (deformation kept) instead of
    // starting from a fresh one; ReuseGrid adds to it, each reuse takes one.
    int getReuseGrid() const { return reuseGrid_; }
    void setReuseGrid(int n) { reuseGrid_ = n; }

    // Puts every vertex / tile back at its original place.
    virtual void reset() = 0;

    // A slot for the renderer's own per-grid object (its render target); retained.
    Ref* getRenderData() const { return renderData_; }
    void setRenderData(Ref* data);

  protected:
    GridBase(GridSize size, Size area);

    GridSize gridSize_;
    Size areaSize_;
    Vec2 step_;

  private:
    bool active_ = false;
    int reuseGrid_ = 0;
    Ref* renderData_ = nullptr;
};

}  // namespace vx

#include "engine/actions/grid/Grid3D.h"
#include "engine/actions/grid/TiledGrid3D.h"
