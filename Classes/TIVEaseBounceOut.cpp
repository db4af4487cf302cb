/*
 * The result is itself an action, ready to run or sequence.
 */
#include "TIVEaseBounceOut.h"

vx::EaseBounceOut* TIVEaseBounceOut::applyEaseBounceOut(vx::ActionInterval* action) {
    return vx::EaseBounceOut::create(action);
}
