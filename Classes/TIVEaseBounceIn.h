#pragma once
// Action factory: bounce easing in.
#include "engine/actions/EaseBounceIn.h"

class TIVEaseBounceIn {
  public:
    static vx::EaseBounceIn* applyEaseBounceIn(vx::ActionInterval* action);
};
