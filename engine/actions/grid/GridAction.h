#pragma once
// Base of the grid effects: on start it gives the target a fresh, active grid of gridSize cells
// over the target's content size (the window size for a node without a size), or takes over the
// target's current grid when a ReuseGrid asked for that and the kind and size match. On stop it
// deactivates the grid again so the node is drawn normally; the deformation is kept in the grid
// for a ReuseGrid that follows. The effects' parameters are fixed at creation.
#include "engine/actions/ActionInterval.h"
#include "engine/actions/grid/GridSize.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace vx {

class GridBase;

class GridAction : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    // The effect played backwards in time.
    ActionInterval* reverse() const override;

    const GridSize& getGridSize() const { return gridSize_; }
    GridBase* getGrid() const { return grid_.get(); }

    float getAmplitudeRate() const override { return amplitudeRate_; }
    void setAmplitudeRate(float rate) override { amplitudeRate_ = rate; }

  protected:
    GridAction(float d, GridSize gridSize) : ActionInterval(d), gridSize_(gridSize) {}
    // A new grid of this effect's kind (autoreleased).
    virtual GridBase* makeGrid(const Size& area) const = 0;
    // Whether an existing grid can be taken over by this effect.
    virtual bool fits(GridBase* grid) const = 0;

    GridSize gridSize_;
    RefPtr<GridBase> grid_;
    float amplitudeRate_ = 1;
};

}  // namespace vx
