#pragma once
// Action factory: calls a member callback with the node and an untyped data pointer.
#include "engine/actions/CallFuncND.h"
#include "engine/base/Selectors.h"

class TIVCallFuncND {
  public:
    static vx::CallFuncND* create(vx::Ref* target, vx::SEL_CallFuncND callback, void* data);
};
