/*
 * Returns a new engine action around the given one, passed unchecked.
 */
#include "TIVEaseBackInOut.h"

vx::EaseBackInOut* TIVEaseBackInOut::applyAction(vx::ActionInterval* action) {
    return vx::EaseBackInOut::create(action);
}
