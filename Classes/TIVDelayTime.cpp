/*
 * Passes the duration, in seconds, to the engine without range checks.
 */
#include "TIVDelayTime.h"

vx::DelayTime* TIVDelayTime::applyDelayTime(float duration) {
    return vx::DelayTime::create(duration);
}
