/*
 * Adds a share of a fixed angle to the rotation captured at start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace vx {

RotateBy* RotateBy::create(float d, float angle) {
    auto* a = new RotateBy(d, angle);
    a->autorelease();
    return a;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The sum is not wrapped: from 350, an angle of 20 ends at 370, and 720 makes two full turns.
    if (target_) target_->setRotation(start_ + angle_ * t);
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}

RotateBy* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

}  // namespace vx
