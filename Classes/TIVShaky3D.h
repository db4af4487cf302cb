#pragma once
// Action factory: a shaking grid.
#include "engine/actions/grid/Shaky3D.h"

class TIVShaky3D {
  public:
    static vx::Shaky3D* applyShaky3D(float duration, int columns, int rows, int range, bool shakeZ);
};
