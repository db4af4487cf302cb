#pragma once
// Action factory: hides the node at once.
#include "engine/actions/Hide.h"

class TIVHide {
  public:
    static vx::Hide* create();
};
