/*
 * Declares one static call that builds the action without an instance.
 */
#pragma once
// Action factory: shaking tiles.
#include "engine/actions/grid/ShakyTiles3D.h"

class TIVShakyTiles3D {
  public:
    static vx::ShakyTiles3D* applyShakyTiles3D(float duration, int columns, int rows, int range, bool shakeZ);
};
