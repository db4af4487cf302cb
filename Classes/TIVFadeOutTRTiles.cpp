#include "TIVFadeOutTRTiles.h"

vx::FadeOutTRTiles* TIVFadeOutTRTiles::applyFadeOutTRTiles(float duration, int columns, int rows) {
    return vx::FadeOutTRTiles::create(duration, vx::Size(float(columns), float(rows)));
}
