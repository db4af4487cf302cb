#pragma once
// Action factory: power-curve easing in.
#include "engine/actions/EaseIn.h"

class TIVEaseIn {
  public:
    static vx::EaseIn* applyEaseIn(vx::ActionInterval* action, float rate);
};
