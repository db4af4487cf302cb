/*
 * Ties a grid to the target for as long as the effect runs. Starting takes over the current grid
 * or installs a new one, and stopping switches it off and drops the reference, after which
 * getGrid() is null.
 */
#include "engine/actions/grid/GridAction.h"

#include "engine/actions/ReverseTime.h"
#include "engine/actions/grid/GridBase.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace vx {

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    GridBase* current = target->getGrid();
    if (current && current->getReuseGrid() > 0) {
        if (fits(current)) {
            // Each takeover uses up one permission: a count of 2 leaves 1 for the next effect.
            current->setReuseGrid(current->getReuseGrid() - 1);
            current->setActive(true);
            grid_ = current;
            return;
        }
        logWarn("Grid: the node's grid is of another kind or size and cannot be reused; a fresh one is used");
    }
    if (current) current->setActive(false);
    Size area = target->getContentSize();
    // One missing dimension is enough to use the window size for both.
    if (area.width <= 0 || area.height <= 0) area = Stage::instance().winSize();
    GridBase* grid = makeGrid(area);
    target->setGrid(grid);
    grid->setActive(true);
    grid_ = grid;
}

void GridAction::stop() {
    // The node may have been given another grid by now, and that one must stay as it is. The check
    // needs target_, so it comes before the base stop.
    if (grid_ && target_ && target_->getGrid() == grid_.get()) grid_->setActive(false);
    grid_ = nullptr;
    ActionInterval::stop();
}

ActionInterval* GridAction::reverse() const {
    FiniteTimeAction* copy = clone();
    return copy ? ReverseTime::create(copy) : nullptr;
}

}  // namespace vx
