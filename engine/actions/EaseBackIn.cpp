/*
 * Eases progress with a cubic that dips below 0 first; reverse() pairs with EaseBackOut, its
 * mirror image.
 */
#include "engine/actions/EaseBackIn.h"

#include <cmath>

#include "engine/actions/EaseBackOut.h"
#include "engine/base/Geometry.h"

namespace vx {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    auto* a = new EaseBackIn();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseBackIn::easeTime(float t) const {
    constexpr float s = 1.70158f;
    // Negative until t = s / (s + 1), about 0.63: t = 0.5 gives about -0.088, so the inner action
    // must accept progress below 0.
    return t * t * ((s + 1) * t - s);
}

EaseBackIn* EaseBackIn::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c) : nullptr;
}

ActionEase* EaseBackIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseBackOut::create(r) : nullptr;
}

}  // namespace vx
