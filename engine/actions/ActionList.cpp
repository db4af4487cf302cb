/*
 * Gathers the steps of composite actions into plain vectors and copies such lists. The vectors
 * hold bare pointers without retaining them, so a caller that keeps the actions must retain them
 * itself.
 */
#include "engine/actions/ActionList.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

namespace vx {

std::vector<FiniteTimeAction*> actionsFromVariableList(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> list;
    // Only a null ends the walk, so the caller's argument list must finish with one. A null first
    // gives an empty list without reading args.
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) list.push_back(a);
    return list;
}

std::vector<FiniteTimeAction*> actionsOfTwo(FiniteTimeAction* one, FiniteTimeAction* two) {
    std::vector<FiniteTimeAction*> list;
    if (one) list.push_back(one);
    if (two) list.push_back(two);
    return list;
}

std::vector<FiniteTimeAction*> actionsFromArray(Array* actions, const char* owner) {
    std::vector<FiniteTimeAction*> list;
    if (!actions) return list;
    for (Ref* r : *actions) {
        if (auto* a = dynamic_cast<FiniteTimeAction*>(r))
            list.push_back(a);
        else
            logWarn("%s: array element is not a finite-time action, skipped", owner);
    }
    return list;
}

std::optional<std::vector<FiniteTimeAction*>> copyActions(const std::vector<FiniteTimeAction*>& actions,
                                                          ActionCopy how) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a : actions) {
        FiniteTimeAction* copy = how == ActionCopy::Clone ? a->clone() : a->reverse();
        // One step that cannot be copied fails the whole list, as a partial copy would play
        // differently. The copies already made are autoreleased and need no cleanup. An empty
        // input gives an empty list, not nullopt.
        if (!copy) return std::nullopt;
        list.push_back(copy);
    }
    return list;
}

}  // namespace vx
