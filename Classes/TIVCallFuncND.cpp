/*
 * Forwards the data pointer as given, without reading or freeing it.
 */
#include "TIVCallFuncND.h"

vx::CallFuncND* TIVCallFuncND::create(vx::Ref* target, vx::SEL_CallFuncND callback, void* data) {
    return vx::CallFuncND::create(target, callback, data);
}
