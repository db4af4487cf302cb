/*
 * Both overloads wrap the given action, and only the second passes a period on unchanged.
 */
#include "TIVEaseElasticIn.h"

vx::EaseElasticIn* TIVEaseElasticIn::applyEaseElasticIn(vx::ActionInterval* action) {
    return vx::EaseElasticIn::create(action);
}
vx::EaseElasticIn* TIVEaseElasticIn::applyEaseElasticIn(vx::ActionInterval* action, float period) {
    return vx::EaseElasticIn::create(action, period);
}
