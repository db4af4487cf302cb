#pragma once
// Action factory: a finite action repeated a number of times.
#include "engine/actions/Repeat.h"

class TIVRepeat {
  public:
    static vx::Repeat* applyRepeat(vx::FiniteTimeAction* action, unsigned int times);
};
