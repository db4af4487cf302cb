/*
 * Passes both arguments on unchanged; the node is supplied at run time.
 */
#include "TIVCallFuncN.h"

vx::CallFuncN* TIVCallFuncN::create(vx::Ref* target, vx::SEL_CallFuncN callback) {
    return vx::CallFuncN::create(target, callback);
}
