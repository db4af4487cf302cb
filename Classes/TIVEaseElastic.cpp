/*
 * Wraps an interval action; the shorter overload leaves the period to the engine's own default.
 */
#include "TIVEaseElastic.h"

vx::EaseElastic* TIVEaseElastic::applyEaseElastic(vx::ActionInterval* action) {
    return vx::EaseElastic::create(action);
}
vx::EaseElastic* TIVEaseElastic::applyEaseElastic(vx::ActionInterval* action, float period) {
    return vx::EaseElastic::create(action, period);
}
