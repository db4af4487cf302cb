#pragma once
// Action factory: elastic easing (the base form), with the engine's default period or a given one.
#include "engine/actions/EaseElastic.h"

class TIVEaseElastic {
  public:
    static vx::EaseElastic* applyEaseElastic(vx::ActionInterval* action);
    static vx::EaseElastic* applyEaseElastic(vx::ActionInterval* action, float period);
};
