/*
 * Declares one static call that takes the grid as plain column and row counts.
 */
#pragma once
// Action factory: shattered tiles.
#include "engine/actions/grid/ShatteredTiles3D.h"

class TIVShatteredTiles3D {
  public:
    static vx::ShatteredTiles3D* applyShatteredTiles3D(float duration, int columns, int rows, int range,
                                                       bool shatterZ);
};
