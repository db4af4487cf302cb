/*
 * Declares one static call taking plain grid counts and a seed.
 */
#pragma once
// Action factory: shuffled tiles.
#include "engine/actions/grid/ShuffleTiles.h"

class TIVShuffleTiles {
  public:
    static vx::ShuffleTiles* applyShuffleTiles(float duration, int columns, int rows, unsigned int seed);
};
