/*
 * Supplies the tiled grid that its effects work on and the random jolt that some of them share.
 */
#include "engine/actions/grid/TiledGrid3DAction.h"

#include "engine/base/Random.h"

namespace vx {

GridBase* TiledGrid3DAction::makeGrid(const Size& area) const {
    return TiledGrid3D::create(gridSize_, area);
}

bool TiledGrid3DAction::fits(GridBase* grid) const {
    // A null grid fails the cast and never reaches the size test. The type matters because
    // getTiledGrid() casts without checking.
    return dynamic_cast<TiledGrid3D*>(grid) && grid->getGridSize() == gridSize_;
}

void TiledGrid3DAction::joltTilesFromOriginal(int range, bool shakeZ) {
    Random& rnd = Random::instance();
    auto jolt = [&](Vec3& c) {
        c.x += float(rnd.intRange(-range, range));
        c.y += float(rnd.intRange(-range, range));
        if (shakeZ) c.z += float(rnd.intRange(-range, range));
    };
    const GridSize size = getGridSize();
    for (int y = 0; y < size.rows; ++y) {
        for (int x = 0; x < size.cols; ++x) {
            // Each corner is moved separately from its original position, so repeated calls do not
            // accumulate and adjoining tiles part.
            Quad3 q = originalTile(x, y);
            jolt(q.bl);
            jolt(q.br);
            jolt(q.tl);
            jolt(q.tr);
            setTile(x, y, q);
        }
    }
}

}  // namespace vx
