#pragma once
// Action factory: tiles fading out downwards.
#include "engine/actions/grid/FadeOutDownTiles.h"

class TIVFadeOutDownTiles {
  public:
    static vx::FadeOutDownTiles* applyFadeOutDownTiles(float duration, int columns, int rows);
};
