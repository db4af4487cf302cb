#pragma once
// Action factory: a rotation by an angle: relative, like TIVRotateBy, not to an absolute angle.
// The salon turns a tool by 90 on pick-up and by 270 on release and relies on it ending upright.
#include "engine/actions/RotateBy.h"

class TIVRotateTo {
  public:
    static vx::RotateBy* applyRotate(float duration, float angle);
};
