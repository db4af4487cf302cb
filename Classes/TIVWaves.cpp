/*
 * Builds the wave action; the horizontal and vertical flags are passed on independently.
 */
#include "TIVWaves.h"

vx::Waves* TIVWaves::applyWaves(float duration, int columns, int rows, unsigned int waves, float amplitude,
                                bool horizontal, bool vertical) {
    return vx::Waves::create(duration, vx::GridSize(columns, rows), waves, amplitude, horizontal, vertical);
}
