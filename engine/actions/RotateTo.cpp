/*
 * Works out the shorter turn at start, then interpolates linearly along it.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace vx {

RotateTo* RotateTo::create(float d, float angle) {
    auto* a = new RotateTo(d, angle);
    a->autorelease();
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = std::fmod(angle_ - start_, 360.0f);
    // fmod leaves the difference within one turn, so one correction is enough: from 10 to 350, 340
    // becomes -20. Exactly 180 keeps its sign.
    if (diff_ > 180.0f) diff_ -= 360.0f;
    if (diff_ < -180.0f) diff_ += 360.0f;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, angle_);
}

}  // namespace vx
