#pragma once
// Action factory: bounce easing in and out.
#include "engine/actions/EaseBounceInOut.h"

class TIVEaseBounceInOut {
  public:
    static vx::EaseBounceInOut* applyEaseBounceInOut(vx::ActionInterval* action);
};
