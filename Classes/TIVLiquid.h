#pragma once
// Action factory: a liquid wobble.
#include "engine/actions/grid/Liquid.h"

class TIVLiquid {
  public:
    static vx::Liquid* applyLiquid(float duration, int columns, int rows, unsigned int waves,
                                   float amplitude);
};
