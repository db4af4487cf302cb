#pragma once
// Action factory: a fade to an opacity.
#include "engine/actions/FadeTo.h"

class TIVFadeTo {
  public:
    static vx::FadeTo* applyFade(float duration, unsigned char opacity);
};
