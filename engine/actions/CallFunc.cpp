/*
 * update() holds a reference to the action and hands over to the virtual execute(), so a subclass
 * changes the callback's arguments by overriding execute() alone.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/RefPtr.h"

namespace vx {

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    auto* a = new CallFunc();
    a->setSelectorTarget(target);
    a->selector_ = selector;
    a->autorelease();
    return a;
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

CallFunc::~CallFunc() {
    safeRelease(selectorTarget_);
}

void CallFunc::setSelectorTarget(Ref* target) {
    // Retaining before releasing keeps the object alive when the same target is set again.
    if (target) target->retain();
    safeRelease(selectorTarget_);
    selectorTarget_ = target;
}

void CallFunc::update(float) {
    RefPtr<CallFunc> keep(this);  // the callback may drop the last other reference to this action
    execute();
}

void CallFunc::execute() {
    // The function wins over the selector; with neither set, the action does nothing.
    if (fn_)
        fn_();
    else if (selectorTarget_ && selector_)
        callMember(selectorTarget_, selector_);
}

CallFunc* CallFunc::clone() const {
    return fn_ ? create(fn_) : create(selectorTarget_, selector_);
}

}  // namespace vx
