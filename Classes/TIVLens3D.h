#pragma once
// Action factory: a lens about a centre.
#include "engine/actions/grid/Lens3D.h"

class TIVLens3D {
  public:
    static vx::Lens3D* applyLens3D(float duration, int columns, int rows, float x, float y, float radius);
};
