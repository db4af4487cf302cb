#pragma once
// Action factory: calls a member callback with the node running the action.
#include "engine/actions/CallFuncN.h"
#include "engine/base/Selectors.h"

class TIVCallFuncN {
  public:
    static vx::CallFuncN* create(vx::Ref* target, vx::SEL_CallFuncN callback);
};
