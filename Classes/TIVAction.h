#pragma once
// Action factory: an empty action (does nothing, finishes at once).
#include "engine/actions/Action.h"

class TIVAction {
  public:
    static vx::Action* create();
};
