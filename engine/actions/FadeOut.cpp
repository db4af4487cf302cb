/*
 * Creates autoreleased fades to transparent; the reverse fades in fully and does not return to the
 * earlier opacity.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace vx {

FadeOut* FadeOut::create(float d) {
    auto* a = new FadeOut(d);
    a->autorelease();
    return a;
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace vx
