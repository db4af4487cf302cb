#pragma once
// Action factory: a scale multiplied by a factor.
#include "engine/actions/ScaleBy.h"

class TIVScaleBy {
  public:
    static vx::ScaleBy* applyScale(float duration, float scale);
    static vx::ScaleBy* applyScale(float duration, float scaleX, float scaleY);
};
