/*
 * Packs columns and rows into a GridSize for the engine's shaking action.
 */
#include "TIVShaky3D.h"

vx::Shaky3D* TIVShaky3D::applyShaky3D(float duration, int columns, int rows, int range, bool shakeZ) {
    return vx::Shaky3D::create(duration, vx::GridSize(columns, rows), range, shakeZ);
}
