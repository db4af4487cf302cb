#pragma once
// Action factory: back (overshoot) easing in and out.
#include "engine/actions/EaseBackInOut.h"

class TIVEaseBackInOut {
  public:
    static vx::EaseBackInOut* applyAction(vx::ActionInterval* action);
};
