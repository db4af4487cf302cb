#pragma once
// Action factory: elastic easing out, with the engine's default period or a given one.
#include "engine/actions/EaseElasticOut.h"

class TIVEaseElasticOut {
  public:
    static vx::EaseElasticOut* applyEaseElasticOut(vx::ActionInterval* action);
    static vx::EaseElasticOut* applyEaseElasticOut(vx::ActionInterval* action, float period);
};
