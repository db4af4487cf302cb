#pragma once
// Action factory: the actions run one after another.
#include <cstdarg>

#include "engine/actions/Sequence.h"

class TIVSequence {
  public:
    // The actions up to a null argument.
    static vx::Sequence* applySequence(vx::FiniteTimeAction* first, ...);
    static vx::Sequence* applyWithTwoActions(vx::FiniteTimeAction* one, vx::FiniteTimeAction* two);
    static vx::Sequence* applyWithArray(vx::Array* actions);
    // The first action and then each action of the list, up to a null.
    static vx::Sequence* applyWithVariableList(vx::FiniteTimeAction* first, va_list actions);
};
