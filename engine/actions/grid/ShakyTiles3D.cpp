/*
 * Jolts the tiles anew from their original places on each update; t plays no part, and corners
 * move independently, so tiles both bend and come apart.
 */
#include "engine/actions/grid/ShakyTiles3D.h"

namespace vx {

ShakyTiles3D* ShakyTiles3D::create(float d, GridSize gridSize, int range, bool shakeZ) {
    auto* a = new ShakyTiles3D(d, gridSize, range, shakeZ);
    a->autorelease();
    return a;
}

void ShakyTiles3D::update(float t) {
    if (!getGrid()) return;
    joltTilesFromOriginal(range_, shakeZ_);
}

ShakyTiles3D* ShakyTiles3D::clone() const {
    return create(duration_, gridSize_, range_, shakeZ_);
}

}  // namespace vx
