/*
 * Combines the two counts into one grid size, columns before rows.
 */
#include "TIVFadeOutTRTiles.h"

vx::FadeOutTRTiles* TIVFadeOutTRTiles::applyFadeOutTRTiles(float duration, int columns, int rows) {
    return vx::FadeOutTRTiles::create(duration, vx::GridSize(columns, rows));
}
