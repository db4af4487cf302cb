/*
 * Only the timing curve is added; the inner action does the work.
 */
#include "TIVEaseBounceIn.h"

vx::EaseBounceIn* TIVEaseBounceIn::applyEaseBounceIn(vx::ActionInterval* action) {
    return vx::EaseBounceIn::create(action);
}
