#pragma once
// Action factory: calls a member callback with a given object.
#include "engine/actions/Actions.h"

class TIVCallFuncO {
  public:
    static vx::CallFuncO* create(vx::Ref* target, vx::SEL_CallFuncO callback, vx::Ref* object);
};
