#pragma once
// Action factory: elastic easing in and out, with the engine's default period or a given one.
#include "engine/actions/EaseElasticInOut.h"

class TIVEaseElasticInOut {
  public:
    static vx::EaseElasticInOut* applyEaseElasticInOut(vx::ActionInterval* action);
    static vx::EaseElasticInOut* applyEaseElasticInOut(vx::ActionInterval* action, float period);
};
