#pragma once
// Action factory: bounce easing out.
#include "engine/actions/EaseBounceOut.h"

class TIVEaseBounceOut {
  public:
    static vx::EaseBounceOut* applyEaseBounceOut(vx::ActionInterval* action);
};
