#pragma once
// Action factory: tiles fading out towards the top right.
#include "engine/actions/grid/FadeOutTRTiles.h"

class TIVFadeOutTRTiles {
  public:
    static vx::FadeOutTRTiles* applyFadeOutTRTiles(float duration, int columns, int rows);
};
