/*
 * Gives the neutral defaults that concrete actions override: stepping changes nothing, the action
 * is done at once, and there is no reverse.
 */
#include "engine/actions/Action.h"

#include <typeinfo>

namespace vx {

Action* Action::create() {
    auto* a = new Action();
    a->autorelease();
    return a;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
    ++startCount_;
}

void Action::stop() {
    // originalTarget_ stays set, because ActionManager::removeAction() finds the action's entry
    // through it.
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

Action* Action::clone() const {
    // The exact type check makes a subclass without its own clone() answer null instead of a plain
    // Action.
    return typeid(*this) == typeid(Action) ? create() : nullptr;
}

Action* Action::reverse() const {
    return nullptr;
}

}  // namespace vx
