#pragma once
// Action factory: power-curve easing out.
#include "engine/actions/EaseOut.h"

class TIVEaseOut {
  public:
    static vx::EaseOut* applyEaseOut(vx::ActionInterval* action, float rate);
};
