#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace vx {

FadeTo* FadeTo::create(float d, uint8_t opacity) {
    auto* a = new FadeTo(d, opacity);
    a->autorelease();
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    const float v = float(from_) + (float(to_) - float(from_)) * t;
    // Eased times may leave [0, 1] (back, elastic): keep the value a valid opacity.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
}

}  // namespace vx
