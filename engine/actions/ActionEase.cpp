/*
 * Wraps one interval action and passes start, stop and update on to it, with only the time
 * reshaped. The wrapper keeps the elapsed time itself, using the duration read from the inner
 * action at creation.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace vx {

ActionEase* ActionEase::create(ActionInterval* action) {
    auto* a = new ActionEase();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        logWarn("Ease: no inner action");
        return false;
    }
    initWithDuration(action->getDuration());
    // Factories hand out autoreleased actions, so without this the inner one could die when the
    // pool drains.
    action->retain();
    inner_ = action;
    return true;
}

ActionEase::~ActionEase() {
    safeRelease(inner_);
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    inner_->update(easeTime(t));
}

ActionEase* ActionEase::clone() const {
    ActionInterval* inner = inner_->clone();
    // create() builds a plain ActionEase, so a subclass with its own easeTime() must override
    // clone() and reverse() or its copies lose the curve.
    return inner ? create(inner) : nullptr;
}

ActionEase* ActionEase::reverse() const {
    ActionInterval* inner = inner_->reverse();
    return inner ? create(inner) : nullptr;
}

}  // namespace vx
