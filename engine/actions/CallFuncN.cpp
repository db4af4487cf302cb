/*
 * Overrides only the call itself: the inherited update() still guards the action's lifetime around
 * execute(), and the base class still owns the selector's target.
 */
#include "engine/actions/CallFuncN.h"

namespace vx {

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    auto* a = new CallFuncN();
    a->setSelectorTarget(target);
    a->selector_ = selector;
    a->autorelease();
    return a;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

void CallFuncN::execute() {
    if (fn_)
        fn_(target_);
    else if (selectorTarget_ && selector_)
        callMember(selectorTarget_, selector_, target_);
}

CallFuncN* CallFuncN::clone() const {
    return fn_ ? create(fn_) : create(selectorTarget_, selector_);
}

}  // namespace vx
