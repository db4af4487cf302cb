#pragma once
// Action factory: calls a member callback with no arguments.
#include "engine/actions/CallFunc.h"
#include "engine/base/Selectors.h"

class TIVCallFunc {
  public:
    static vx::CallFunc* create(vx::Ref* target, vx::SEL_CallFunc callback);
};
