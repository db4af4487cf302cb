#pragma once
// Action factory: calls a member callback with no arguments.
#include "engine/actions/Actions.h"

class TIVCallFunc {
  public:
    static vx::CallFunc* create(vx::Ref* target, vx::SEL_CallFunc callback);
};
