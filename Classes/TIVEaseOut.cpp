/*
 * Wraps the action with the caller's rate, which is not range-checked.
 */
#include "TIVEaseOut.h"

vx::EaseOut* TIVEaseOut::applyEaseOut(vx::ActionInterval* action, float rate) {
    return vx::EaseOut::create(action, rate);
}
