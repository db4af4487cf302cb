#pragma once
// Action factory: a move by an offset.
#include "engine/actions/Actions.h"

class TIVMoveBy {
  public:
    static vx::MoveBy* applyMove(float duration, float x, float y);
};
