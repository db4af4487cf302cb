#pragma once
// Action factory: hides the node at once.
#include "engine/actions/Actions.h"

class TIVHide {
  public:
    static vx::Hide* create();
};
