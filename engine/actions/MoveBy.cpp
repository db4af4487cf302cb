/*
 * Offsets a node from the position captured at start, so changes made to its position by others
 * during the move are overwritten.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace vx {

MoveBy* MoveBy::create(float d, const Vec2& delta) {
    auto* a = new MoveBy(d, delta);
    a->autorelease();
    return a;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read anew on each start, which makes repeated runs add up.
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

}  // namespace vx
