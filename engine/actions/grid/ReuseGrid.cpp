/*
 * Adds times_ to the reuse count already on the target's grid; without a target or a grid nothing
 * happens.
 */
#include "engine/actions/grid/ReuseGrid.h"

#include "engine/actions/grid/GridBase.h"
#include "engine/scene/Node.h"

namespace vx {

ReuseGrid* ReuseGrid::create(int times) {
    auto* a = new ReuseGrid(times);
    a->autorelease();
    return a;
}

void ReuseGrid::update(float) {
    GridBase* grid = target_ ? target_->getGrid() : nullptr;
    if (grid) grid->setReuseGrid(grid->getReuseGrid() + times_);
}

}  // namespace vx
