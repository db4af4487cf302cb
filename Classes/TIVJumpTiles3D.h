/*
 * Declares a stateless factory whose one static method hands back an engine grid action.
 */
#pragma once
// Action factory: jumping tiles.
#include "engine/actions/grid/JumpTiles3D.h"

class TIVJumpTiles3D {
  public:
    static vx::JumpTiles3D* applyJumpTiles3D(float duration, int columns, int rows, unsigned int jumps,
                                             float amplitude);
};
