#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace vx {

MoveTo* MoveTo::create(float d, const Vec2& position) {
    auto* a = new MoveTo(d, position);
    a->autorelease();
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // Weighted form so t = 1 gives the end point exactly.
    if (target_) target_->setPosition(start_ * (1.0f - t) + end_ * t);
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

}  // namespace vx
