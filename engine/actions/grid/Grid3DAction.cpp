/*
 * Creates the mesh for continuous effects and decides whether an existing one can be taken over.
 */
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

GridBase* Grid3DAction::makeGrid(const Size& area) const {
    return Grid3D::create(gridSize_, area);
}

bool Grid3DAction::fits(GridBase* grid) const {
    // The cast also gives null for a tiled grid, which rules it out before the sizes are compared.
    return dynamic_cast<Grid3D*>(grid) && grid->getGridSize() == gridSize_;
}

}  // namespace vx
