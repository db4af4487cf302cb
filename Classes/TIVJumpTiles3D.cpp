/*
 * Builds the grid size from columns and rows, in that order, and forwards the jump count and
 * amplitude unchanged.
 */
#include "TIVJumpTiles3D.h"

vx::JumpTiles3D* TIVJumpTiles3D::applyJumpTiles3D(float duration, int columns, int rows, unsigned int jumps,
                                                  float amplitude) {
    return vx::JumpTiles3D::create(duration, vx::GridSize(columns, rows), jumps, amplitude);
}
