/*
 * Jolts the tiles on one update per run and lets shattered_ turn the later ones into no-ops.
 */
#include "engine/actions/grid/ShatteredTiles3D.h"

namespace vx {

ShatteredTiles3D* ShatteredTiles3D::create(float d, GridSize gridSize, int range, bool shakeZ) {
    auto* a = new ShatteredTiles3D(d, gridSize, range, shakeZ);
    a->autorelease();
    return a;
}

void ShatteredTiles3D::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    // Cleared on each start, so running the same action again shatters anew.
    shattered_ = false;
}

void ShatteredTiles3D::update(float t) {
    if (!getGrid()) return;
    if (shattered_) return;
    // Set only once a grid is present, so an update without one does not use up the jolt.
    shattered_ = true;
    joltTilesFromOriginal(range_, shakeZ_);
}

ShatteredTiles3D* ShatteredTiles3D::clone() const {
    return create(duration_, gridSize_, range_, shakeZ_);
}

}  // namespace vx
