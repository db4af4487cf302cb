#pragma once
// Action factory: a fade to transparent.
#include "engine/actions/FadeOut.h"

class TIVFadeOut {
  public:
    static vx::FadeOut* applyFadeOut(float duration);
};
