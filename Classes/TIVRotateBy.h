#pragma once
// Action factory: a rotation by an angle (degrees, clockwise).
#include "engine/actions/RotateBy.h"

class TIVRotateBy {
  public:
    static vx::RotateBy* applyRotate(float duration, float angle);
};
