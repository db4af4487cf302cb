#pragma once
// Action factory: tiles fading out upwards.
#include "engine/actions/Actions.h"

class TIVFadeOutUpTiles {
  public:
    static vx::FadeOutUpTiles* applyFadeOutUpTiles(float duration, int columns, int rows);
};
