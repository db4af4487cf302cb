#pragma once
// Action factory: an empty action (does nothing, finishes at once).
#include "engine/actions/Actions.h"

class TIVAction {
  public:
    static vx::Action* create();
};
