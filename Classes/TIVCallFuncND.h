#pragma once
// Action factory: calls a member callback with the node and an untyped data pointer.
#include "engine/actions/Actions.h"

class TIVCallFuncND {
  public:
    static vx::CallFuncND* create(vx::Ref* target, vx::SEL_CallFuncND callback, void* data);
};
