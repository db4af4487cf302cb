/*
 * Moves a node along a line with hops added to y, measured from the position captured at start.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace vx {

JumpBy* JumpBy::create(float d, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy(d, delta, height, jumps);
    a->autorelease();
    return a;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // In floats sin(pi * n) is not exactly 0, so the end skips the arc.
    if (t >= 1.0f) {
        target_->setPosition(start_ + delta_);
        return;
    }
    // With height 100 and 2 jumps, t = 0.25 gives 100 and t = 0.5 gives 0.
    const float hop = height_ * std::fabs(std::sin(kPi * t * float(jumps_)));
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + hop);
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    return create(duration_, -delta_, height_, jumps_);
}

}  // namespace vx
