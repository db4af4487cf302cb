#pragma once
// Action factory: a wait.
#include "engine/actions/DelayTime.h"

class TIVDelayTime {
  public:
    static vx::DelayTime* applyDelayTime(float duration);
};
