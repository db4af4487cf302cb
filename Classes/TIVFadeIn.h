#pragma once
// Action factory: a fade to full opacity.
#include "engine/actions/FadeIn.h"

class TIVFadeIn {
  public:
    static vx::FadeIn* applyFadeIn(float duration);
};
