#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

GridBase* TiledGrid3DAction::makeGrid(const Size& area) const {
    return TiledGrid3D::create(gridSize_, area);
}

bool TiledGrid3DAction::fits(GridBase* grid) const {
    return dynamic_cast<TiledGrid3D*>(grid) && grid->getGridSize() == gridSize_;
}

}  // namespace vx
