#pragma once
// Action factory: calls a member callback with a given object.
#include "engine/actions/CallFuncO.h"
#include "engine/base/Selectors.h"

class TIVCallFuncO {
  public:
    static vx::CallFuncO* create(vx::Ref* target, vx::SEL_CallFuncO callback, vx::Ref* object);
};
