/*
 * Sets the target's grid inactive when it runs; a missing target or grid makes it do nothing.
 */
#include "engine/actions/grid/StopGrid.h"

#include "engine/actions/grid/GridBase.h"
#include "engine/scene/Node.h"

namespace vx {

StopGrid* StopGrid::create() {
    auto* a = new StopGrid();
    a->autorelease();
    return a;
}

void StopGrid::update(float) {
    if (target_ && target_->getGrid()) target_->getGrid()->setActive(false);
}

}  // namespace vx
