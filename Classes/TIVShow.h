#pragma once
// Action factory: shows the node at once.
#include "engine/actions/Show.h"

class TIVShow {
  public:
    static vx::Show* create();
};
