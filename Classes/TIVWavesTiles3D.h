/*
 * Declares a static factory with the same parameters as TIVWaves3D but a different action type.
 */
#pragma once
// Action factory: waving tiles.
#include "engine/actions/grid/WavesTiles3D.h"

class TIVWavesTiles3D {
  public:
    static vx::WavesTiles3D* applyWavesTiles3D(float duration, int columns, int rows, unsigned int waves,
                                               float amplitude);
};
