#pragma once
// Action factory: a scale to a value.
#include "engine/actions/ScaleTo.h"

class TIVScaleTo {
  public:
    static vx::ScaleTo* applyScale(float duration, float scale);
    static vx::ScaleTo* applyScale(float duration, float scaleX, float scaleY);
};
