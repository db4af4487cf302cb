/*
 * Takes an interval action because easing needs a duration to reshape.
 */
#include "TIVEaseBounceInOut.h"

vx::EaseBounceInOut* TIVEaseBounceInOut::applyEaseBounceInOut(vx::ActionInterval* action) {
    return vx::EaseBounceInOut::create(action);
}
