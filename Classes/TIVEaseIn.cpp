/*
 * Forwards the rate, the curve's exponent, unchanged; 1 keeps timing linear.
 */
#include "TIVEaseIn.h"

vx::EaseIn* TIVEaseIn::applyEaseIn(vx::ActionInterval* action, float rate) {
    return vx::EaseIn::create(action, rate);
}
