#pragma once
// Action factory: a move to a position.
#include "engine/actions/MoveTo.h"

class TIVMoveTo {
  public:
    static vx::MoveTo* applyMove(float duration, float x, float y);
};
