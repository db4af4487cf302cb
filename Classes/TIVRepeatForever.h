#pragma once
// Action factory: a timed action repeated until stopped.
#include "engine/actions/RepeatForever.h"

class TIVRepeatForever {
  public:
    static vx::RepeatForever* applyRepeatForever(vx::ActionInterval* action);
};
