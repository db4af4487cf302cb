/*
 * Supplies the bounce curve that the in, out and in-out forms build on.
 */
#include "engine/actions/EaseBounce.h"

namespace vx {

EaseBounce* EaseBounce::create(ActionInterval* action) {
    auto* a = new EaseBounce();
    if (!a->initWithAction(action)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

float EaseBounce::bounceTime(float t) {
    // k is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75. Later branches shift
    // t to the arc's centre and add its lowest value: t = 0.5 becomes about -0.045 and gives
    // 0.765625.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

EaseBounce* EaseBounce::clone() const {
    ActionInterval* c = inner_->clone();
    return c ? create(c) : nullptr;
}

EaseBounce* EaseBounce::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace vx
