#pragma once
// Action factory: back (overshoot) easing in.
#include "engine/actions/EaseBackIn.h"

class TIVEaseBackIn {
  public:
    static vx::EaseBackIn* applyAction(vx::ActionInterval* action);
};
