/*
 * The two overloads differ only in who picks the period: the engine, or the caller through the
 * second argument.
 */
#include "TIVEaseElasticInOut.h"

vx::EaseElasticInOut* TIVEaseElasticInOut::applyEaseElasticInOut(vx::ActionInterval* action) {
    return vx::EaseElasticInOut::create(action);
}
vx::EaseElasticInOut* TIVEaseElasticInOut::applyEaseElasticInOut(vx::ActionInterval* action, float period) {
    return vx::EaseElasticInOut::create(action, period);
}
