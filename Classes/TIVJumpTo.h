#pragma once
// Action factory: hops to a position.
#include "engine/actions/JumpTo.h"

class TIVJumpTo {
  public:
    static vx::JumpTo* applyJump(float duration, float x, float y, float height, int jumps);
};
