/*
 * Forwards target, callback and object unchanged, with no null check here.
 */
#include "TIVCallFuncO.h"

vx::CallFuncO* TIVCallFuncO::create(vx::Ref* target, vx::SEL_CallFuncO callback, vx::Ref* object) {
    return vx::CallFuncO::create(target, callback, object);
}
