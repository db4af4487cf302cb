/*
 * Wraps the given action, which still supplies the movement and duration.
 */
#include "TIVEaseBackIn.h"

vx::EaseBackIn* TIVEaseBackIn::applyAction(vx::ActionInterval* action) {
    return vx::EaseBackIn::create(action);
}
