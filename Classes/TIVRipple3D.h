#pragma once
// Action factory: a ripple about a centre.
#include "engine/actions/grid/Ripple3D.h"

class TIVRipple3D {
  public:
    static vx::Ripple3D* applyRipple3D(float duration, int columns, int rows, float x, float y, float radius,
                                       unsigned int waves, float amplitude);
};
