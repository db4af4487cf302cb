#pragma once
// Action factory: power-curve easing in and out.
#include "engine/actions/EaseInOut.h"

class TIVEaseInOut {
  public:
    static vx::EaseInOut* applyEaseInOut(vx::ActionInterval* action, float rate);
};
