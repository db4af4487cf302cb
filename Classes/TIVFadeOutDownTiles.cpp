/*
 * The grid size takes columns first, then rows, both passed unchecked.
 */
#include "TIVFadeOutDownTiles.h"

vx::FadeOutDownTiles* TIVFadeOutDownTiles::applyFadeOutDownTiles(float duration, int columns, int rows) {
    return vx::FadeOutDownTiles::create(duration, vx::GridSize(columns, rows));
}
