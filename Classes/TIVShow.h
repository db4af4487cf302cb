#pragma once
// Action factory: shows the node at once.
#include "engine/actions/Actions.h"

class TIVShow {
  public:
    static vx::Show* create();
};
