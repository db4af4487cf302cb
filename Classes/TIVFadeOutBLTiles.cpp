/*
 * Packs columns and rows, in that order, into the grid size.
 */
#include "TIVFadeOutBLTiles.h"

vx::FadeOutBLTiles* TIVFadeOutBLTiles::applyFadeOutBLTiles(float duration, int columns, int rows) {
    return vx::FadeOutBLTiles::create(duration, vx::GridSize(columns, rows));
}
