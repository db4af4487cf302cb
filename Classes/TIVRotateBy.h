#pragma once
// Action factory: a rotation by an angle (degrees, clockwise).
#include "engine/actions/Actions.h"

class TIVRotateBy {
  public:
    static vx::RotateBy* applyRotate(float duration, float angle);
};
