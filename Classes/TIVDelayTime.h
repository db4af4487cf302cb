#pragma once
// Action factory: a wait.
#include "engine/actions/Actions.h"

class TIVDelayTime {
  public:
    static vx::DelayTime* applyDelayTime(float duration);
};
