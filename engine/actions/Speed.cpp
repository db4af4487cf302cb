/*
 * Wraps an interval action and scales the time it receives. Start, stop and the done test go to
 * the inner action, so progress is kept there and not here.
 */
#include "engine/actions/Speed.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace vx {

Speed* Speed::create(ActionInterval* action, float speed) {
    if (!action) {
        logWarn("Speed: no inner action");
        return nullptr;
    }
    auto* a = new Speed(action, speed);
    a->autorelease();
    return a;
}

Speed::Speed(ActionInterval* action, float speed) : inner_(action), speed_(speed) {
    // Balanced by the release in the destructor; create() has already refused a null action, so
    // neither needs a check.
    inner_->retain();
}

Speed::~Speed() {
    inner_->release();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // Scaled in double: at speed 0.5 a step of 0.1 s advances the inner action by 0.05 s. The
    // speed is read on each step, so setSpeed() counts from the next one.
    inner_->stepPrecise(double(dt) * double(speed_));
}

bool Speed::isDone() const {
    return inner_->isDone();
}

Speed* Speed::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c, speed_) : nullptr;
}

Speed* Speed::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r, speed_) : nullptr;
}

}  // namespace vx
