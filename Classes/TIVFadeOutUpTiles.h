#pragma once
// Action factory: tiles fading out upwards.
#include "engine/actions/grid/FadeOutUpTiles.h"

class TIVFadeOutUpTiles {
  public:
    static vx::FadeOutUpTiles* applyFadeOutUpTiles(float duration, int columns, int rows);
};
