/*
 * Hands target and callback to the engine unchanged and returns its action.
 */
#include "TIVCallFunc.h"

vx::CallFunc* TIVCallFunc::create(vx::Ref* target, vx::SEL_CallFunc callback) {
    return vx::CallFunc::create(target, callback);
}
