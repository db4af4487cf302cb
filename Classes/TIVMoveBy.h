#pragma once
// Action factory: a move by an offset.
#include "engine/actions/MoveBy.h"

class TIVMoveBy {
  public:
    static vx::MoveBy* applyMove(float duration, float x, float y);
};
