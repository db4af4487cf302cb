/*
 * More columns and rows give smaller tiles over the same duration.
 */
#include "TIVFadeOutUpTiles.h"

vx::FadeOutUpTiles* TIVFadeOutUpTiles::applyFadeOutUpTiles(float duration, int columns, int rows) {
    return vx::FadeOutUpTiles::create(duration, vx::GridSize(columns, rows));
}
