#pragma once
// Action factory: a fade to full opacity.
#include "engine/actions/Actions.h"

class TIVFadeIn {
  public:
    static vx::FadeIn* applyFadeIn(float duration);
};
