#pragma once
// Action factory: a twirl about a centre.
#include "engine/actions/grid/Twirl.h"

class TIVTwirl {
  public:
    static vx::Twirl* applyTwirl(float duration, int columns, int rows, float x, float y, unsigned int twirls,
                                 float amplitude);
};
