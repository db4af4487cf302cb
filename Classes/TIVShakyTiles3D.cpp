/*
 * Packs columns and rows into a GridSize and passes the rest unchanged to the engine's
 * tile-shaking action.
 */
#include "TIVShakyTiles3D.h"

vx::ShakyTiles3D* TIVShakyTiles3D::applyShakyTiles3D(float duration, int columns, int rows, int range,
                                                     bool shakeZ) {
    return vx::ShakyTiles3D::create(duration, vx::GridSize(columns, rows), range, shakeZ);
}
