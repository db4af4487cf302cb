/*
 * Makes a bare engine interval action that only lasts the given duration.
 */
#include "TIVActionInterval.h"

vx::ActionInterval* TIVActionInterval::applyActionInterval(float duration) {
    return vx::ActionInterval::create(duration);
}
