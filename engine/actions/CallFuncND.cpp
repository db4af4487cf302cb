/*
 * Adds a node and a raw pointer to the callback's arguments.
 */
#include "engine/actions/CallFuncND.h"

namespace vx {

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    auto* a = new CallFuncND();
    a->setSelectorTarget(target);
    a->selector_ = selector;
    a->data_ = data;
    a->autorelease();
    return a;
}

void CallFuncND::execute() {
    if (selectorTarget_ && selector_) callMember(selectorTarget_, selector_, target_, data_);
}

CallFuncND* CallFuncND::clone() const {
    // The copy carries the same pointer, so the data must outlive every copy that may still run.
    return create(selectorTarget_, selector_, data_);
}

}  // namespace vx
