#pragma once
// Action factory: an empty timed action.
#include "engine/actions/ActionInterval.h"

class TIVActionInterval {
  public:
    static vx::ActionInterval* applyActionInterval(float duration);
};
