#pragma once
// Action factory: waves along the chosen axes.
#include "engine/actions/grid/Waves.h"

class TIVWaves {
  public:
    static vx::Waves* applyWaves(float duration, int columns, int rows, unsigned int waves, float amplitude,
                                 bool horizontal, bool vertical);
};
