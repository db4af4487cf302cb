#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <typeinfo>

namespace vx {

ActionInterval* ActionInterval::create(float d) {
    auto* a = new ActionInterval(d);
    a->autorelease();
    return a;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::stepPrecise(double dt) {
    elapsed_ += dt;
    if (duration_ <= 0) {
        update(1.0f);
        return;
    }
    const double t = std::clamp(elapsed_ / double(duration_), 0.0, 1.0);
    update(static_cast<float>(t));
}

bool ActionInterval::isDone() const {
    return duration_ <= 0 || elapsed_ >= double(duration_);
}

// Only the plain empty action copies itself here; a subclass without its own clone()/reverse()
// answers null rather than a wrong kind.
ActionInterval* ActionInterval::clone() const {
    return typeid(*this) == typeid(ActionInterval) ? create(duration_) : nullptr;
}

ActionInterval* ActionInterval::reverse() const {
    return ActionInterval::clone();
}

}  // namespace vx
