/*
 * Passes action and rate through unchanged; a higher rate curves more.
 */
#include "TIVEaseInOut.h"

vx::EaseInOut* TIVEaseInOut::applyEaseInOut(vx::ActionInterval* action, float rate) {
    return vx::EaseInOut::create(action, rate);
}
