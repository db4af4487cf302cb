/*
 * Passes a retained object to the callback in place of the node.
 */
#include "engine/actions/CallFuncO.h"

namespace vx {

CallFuncO* CallFuncO::create(Ref* target, SEL_CallFuncO selector, Ref* object) {
    auto* a = new CallFuncO();
    a->setSelectorTarget(target);
    a->selector_ = selector;
    // A null object is allowed and reaches the callback as null. Each clone takes its own
    // reference here.
    if (object) object->retain();
    a->object_ = object;
    a->autorelease();
    return a;
}

CallFuncO::~CallFuncO() {
    safeRelease(object_);
}

void CallFuncO::execute() {
    if (selectorTarget_ && selector_) callMember(selectorTarget_, selector_, object_);
}

CallFuncO* CallFuncO::clone() const {
    return create(selectorTarget_, selector_, object_);
}

}  // namespace vx
