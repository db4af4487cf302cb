/*
 * Blends each axis separately between the scale captured at start and the end scale, which a
 * subclass may replace after calling startWithTarget.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace vx {

ScaleTo* ScaleTo::create(float d, float s) {
    return create(d, s, s);
}

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    auto* a = new ScaleTo(d, sx, sy);
    a->autorelease();
    return a;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // At t = 1 the start term is zero, so no rounding remains; from 1 to 3, t = 0.25 gives 1.5.
    target_->setScaleX(startX_ * (1.0f - t) + endX_ * t);
    target_->setScaleY(startY_ * (1.0f - t) + endY_ * t);
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

}  // namespace vx
