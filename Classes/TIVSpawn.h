#pragma once
// Action factory: the actions run together.
#include <cstdarg>

#include "engine/actions/Spawn.h"

class TIVSpawn {
  public:
    // The actions up to a null argument.
    static vx::Spawn* applySpawn(vx::FiniteTimeAction* first, ...);
    static vx::Spawn* applyWithTwoActions(vx::FiniteTimeAction* one, vx::FiniteTimeAction* two);
    static vx::Spawn* applyWithArray(vx::Array* actions);
    // The first action and then each action of the list, up to a null.
    static vx::Spawn* applyWithVariableList(vx::FiniteTimeAction* first, va_list actions);
};
