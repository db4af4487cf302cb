/*
 * Passes the action and count unchanged to the engine's repeat action.
 */
#include "TIVRepeat.h"

vx::Repeat* TIVRepeat::applyRepeat(vx::FiniteTimeAction* action, unsigned int times) {
    return vx::Repeat::create(action, times);
}
