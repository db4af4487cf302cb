/*
 * Packs columns and rows into a GridSize and passes the seed unchanged to the engine's action.
 */
#include "TIVShuffleTiles.h"

vx::ShuffleTiles* TIVShuffleTiles::applyShuffleTiles(float duration, int columns, int rows,
                                                     unsigned int seed) {
    return vx::ShuffleTiles::create(duration, vx::GridSize(columns, rows), seed);
}
