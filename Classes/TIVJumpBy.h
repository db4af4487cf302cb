#pragma once
// Action factory: hops by an offset.
#include "engine/actions/JumpBy.h"

class TIVJumpBy {
  public:
    static vx::JumpBy* applyJump(float duration, float x, float y, float height, int jumps);
};
