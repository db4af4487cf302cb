#pragma once
// Action factory: elastic easing in, with the engine's default period or a given one.
#include "engine/actions/EaseElasticIn.h"

class TIVEaseElasticIn {
  public:
    static vx::EaseElasticIn* applyEaseElasticIn(vx::ActionInterval* action);
    static vx::EaseElasticIn* applyEaseElasticIn(vx::ActionInterval* action, float period);
};
