/*
 * Builds the 3D wave action; unlike TIVWaves it takes no axis flags.
 */
#include "TIVWaves3D.h"

vx::Waves3D* TIVWaves3D::applyWaves3D(float duration, int columns, int rows, unsigned int waves,
                                      float amplitude) {
    return vx::Waves3D::create(duration, vx::GridSize(columns, rows), waves, amplitude);
}
