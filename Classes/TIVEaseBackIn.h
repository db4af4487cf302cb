#pragma once
// Action factory: back (overshoot) easing in.
#include "engine/actions/Actions.h"

class TIVEaseBackIn {
  public:
    static vx::EaseBackIn* applyAction(vx::ActionInterval* action);
};
