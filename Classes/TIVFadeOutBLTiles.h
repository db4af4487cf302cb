#pragma once
// Action factory: tiles fading out towards the bottom left.
#include "engine/actions/grid/FadeOutBLTiles.h"

class TIVFadeOutBLTiles {
  public:
    static vx::FadeOutBLTiles* applyFadeOutBLTiles(float duration, int columns, int rows);
};
