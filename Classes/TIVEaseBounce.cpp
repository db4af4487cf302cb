/*
 * Wraps the given interval action without checking it for null first.
 */
#include "TIVEaseBounce.h"

vx::EaseBounce* TIVEaseBounce::applyEaseBounce(vx::ActionInterval* action) {
    return vx::EaseBounce::create(action);
}
