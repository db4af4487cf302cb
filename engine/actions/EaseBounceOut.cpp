/*
 * Uses the shared bounce curve unchanged; reversing yields EaseBounceIn.
 */
#include "engine/actions/EaseBounceOut.h"

#include <cmath>

#include "engine/actions/EaseBounceIn.h"
#include "engine/base/Geometry.h"

namespace vx {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    auto* a = new EaseBounceOut();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseBounceOut::easeTime(float t) const {
    // First reaches 1 at t of about 0.36, then falls back three times, to 0.75, 0.9375 and
    // 0.984375, and ends on 1 without passing it.
    return bounceTime(t);
}

EaseBounceOut* EaseBounceOut::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c) : nullptr;
}

EaseBounce* EaseBounceOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseBounceIn::create(r) : nullptr;
}

}  // namespace vx
