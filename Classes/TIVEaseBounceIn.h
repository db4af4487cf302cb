#pragma once
// Action factory: bounce easing in.
#include "engine/actions/Actions.h"

class TIVEaseBounceIn {
  public:
    static vx::EaseBounceIn* applyEaseBounceIn(vx::ActionInterval* action);
};
