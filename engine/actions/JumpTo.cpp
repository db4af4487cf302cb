/*
 * Reuses the JumpBy arc toward a fixed point, working out the delta at each start.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace vx {

JumpTo* JumpTo::create(float d, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo(d, position, height, jumps);
    a->autorelease();
    return a;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

// The end point is set directly because start_ + (end_ - start_) can round to a slightly different
// value.
void JumpTo::update(float t) {
    if (target_ && t >= 1.0f) {
        target_->setPosition(end_);
        return;
    }
    JumpBy::update(t);
}

JumpTo* JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}

}  // namespace vx
