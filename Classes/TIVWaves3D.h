/*
 * Declares a static factory, so callers need no object to get the action.
 */
#pragma once
// Action factory: 3D waves.
#include "engine/actions/grid/Waves3D.h"

class TIVWaves3D {
  public:
    static vx::Waves3D* applyWaves3D(float duration, int columns, int rows, unsigned int waves,
                                     float amplitude);
};
