/*
 * Wraps the given action; use the overload with a period to set the oscillation's length yourself.
 */
#include "TIVEaseElasticOut.h"

vx::EaseElasticOut* TIVEaseElasticOut::applyEaseElasticOut(vx::ActionInterval* action) {
    return vx::EaseElasticOut::create(action);
}
vx::EaseElasticOut* TIVEaseElasticOut::applyEaseElasticOut(vx::ActionInterval* action, float period) {
    return vx::EaseElasticOut::create(action, period);
}
