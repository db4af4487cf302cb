/*
 * Packs columns and rows into a grid size and forwards the wave count and amplitude unchanged.
 */
#include "TIVLiquid.h"

vx::Liquid* TIVLiquid::applyLiquid(float duration, int columns, int rows, unsigned int waves,
                                   float amplitude) {
    return vx::Liquid::create(duration, vx::GridSize(columns, rows), waves, amplitude);
}
