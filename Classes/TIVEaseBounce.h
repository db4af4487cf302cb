#pragma once
// Action factory: the engine's bounce base form.
#include "engine/actions/EaseBounce.h"

class TIVEaseBounce {
  public:
    static vx::EaseBounce* applyEaseBounce(vx::ActionInterval* action);
};
