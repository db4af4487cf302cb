/*
 * Packs columns and rows into a GridSize and passes range and shatterZ unchanged to the engine's
 * action.
 */
#include "TIVShatteredTiles3D.h"

vx::ShatteredTiles3D* TIVShatteredTiles3D::applyShatteredTiles3D(float duration, int columns, int rows,
                                                                 int range, bool shatterZ) {
    return vx::ShatteredTiles3D::create(duration, vx::GridSize(columns, rows), range, shatterZ);
}
