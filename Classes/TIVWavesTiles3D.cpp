/*
 * Builds the waving-tiles action from the same five values that TIVWaves3D takes, in the same
 * order.
 */
#include "TIVWavesTiles3D.h"

vx::WavesTiles3D* TIVWavesTiles3D::applyWavesTiles3D(float duration, int columns, int rows,
                                                     unsigned int waves, float amplitude) {
    return vx::WavesTiles3D::create(duration, vx::GridSize(columns, rows), waves, amplitude);
}
