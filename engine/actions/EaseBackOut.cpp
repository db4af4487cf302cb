/*
 * Eases progress with a cubic that passes 1 early and comes back; its mirror image, EaseBackIn,
 * serves reverse().
 */
#include "engine/actions/EaseBackOut.h"

#include <cmath>

#include "engine/actions/EaseBackIn.h"
#include "engine/base/Geometry.h"

namespace vx {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* a = new EaseBackOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseBackOut::easeTime(float t) const {
    constexpr float s = 1.70158f;
    t -= 1;
    // Here t is between -1 and 0. An input of 0.5 becomes -0.5 and gives about 1.088, so the inner
    // action must accept progress above 1.
    return t * t * ((s + 1) * t + s) + 1;
}

EaseBackOut* EaseBackOut::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c) : nullptr;
}

ActionEase* EaseBackOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseBackIn::create(r) : nullptr;
}

}  // namespace vx
