#pragma once
// The step lists of the composite actions (Sequence, Spawn): built from the forms their factories
// take, and copied step by step for clone and reverse.
#include <cstdarg>
#include <optional>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"

namespace vx {

class Array;

// `first` and each further argument, up to a null one.
std::vector<FiniteTimeAction*> actionsFromVariableList(FiniteTimeAction* first, va_list args);
// `one` and `two`, each left out when null.
std::vector<FiniteTimeAction*> actionsOfTwo(FiniteTimeAction* one, FiniteTimeAction* two);
// The array's finite-time actions in order; any other element is skipped with a warning that names
// `owner`. A null array gives an empty list.
std::vector<FiniteTimeAction*> actionsFromArray(Array* actions, const char* owner);

enum class ActionCopy { Clone, Reverse };
// Each action's clone or reverse, in the list's order; nothing when one of them has none.
std::optional<std::vector<FiniteTimeAction*>> copyActions(const std::vector<FiniteTimeAction*>& actions,
                                                          ActionCopy how);

}  // namespace vx
