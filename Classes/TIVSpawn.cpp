/*
 * Groups actions given as arguments, a pair, an array or a va_list.
 */
#include "TIVSpawn.h"

vx::Spawn* TIVSpawn::applySpawn(vx::FiniteTimeAction* first, ...) {
    va_list actions;
    va_start(actions, first);
    // The caller's closing null ends the reading, as the arguments carry no count.
    vx::Spawn* result = vx::Spawn::createWithVariableList(first, actions);
    va_end(actions);
    return result;
}

vx::Spawn* TIVSpawn::applyWithTwoActions(vx::FiniteTimeAction* one, vx::FiniteTimeAction* two) {
    return vx::Spawn::createWithTwoActions(one, two);
}

vx::Spawn* TIVSpawn::applyWithArray(vx::Array* actions) {
    return vx::Spawn::create(actions);
}

// The caller still calls va_end and must not read on from the list afterwards.
vx::Spawn* TIVSpawn::applyWithVariableList(vx::FiniteTimeAction* first, va_list actions) {
    return vx::Spawn::createWithVariableList(first, actions);
}
