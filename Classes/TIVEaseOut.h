#pragma once
// Action factory: power-curve easing out.
#include "engine/actions/Actions.h"

class TIVEaseOut {
  public:
    static vx::EaseOut* applyEaseOut(vx::ActionInterval* action, float rate);
};
