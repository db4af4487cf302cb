#pragma once
// Action factory: back (overshoot) easing out.
#include "engine/actions/EaseBackOut.h"

class TIVEaseBackOut {
  public:
    static vx::EaseBackOut* applyAction(vx::ActionInterval* action);
};
