/*
 * Run the returned wrapper on the node, not the inner action.
 */
#include "TIVEaseBackOut.h"

vx::EaseBackOut* TIVEaseBackOut::applyAction(vx::ActionInterval* action) {
    return vx::EaseBackOut::create(action);
}
