/*
 * Flips the shared bounce curve in both time and value, so the small bounces come first; reversing
 * yields EaseBounceOut.
 */
#include "engine/actions/EaseBounceIn.h"

#include <cmath>

#include "engine/actions/EaseBounceOut.h"
#include "engine/base/Geometry.h"

namespace vx {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    auto* a = new EaseBounceIn();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseBounceIn::easeTime(float t) const {
    // t = 0.5 gives 1 - 0.765625 = 0.234375. The result stays within 0 to 1 when t does.
    return 1.0f - bounceTime(1.0f - t);
}

EaseBounceIn* EaseBounceIn::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c) : nullptr;
}

EaseBounce* EaseBounceIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseBounceOut::create(r) : nullptr;
}

}  // namespace vx
