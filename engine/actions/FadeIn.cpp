/*
 * Creates autoreleased fades to full opacity; the reverse fades out fully and does not return to
 * the earlier opacity.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace vx {

FadeIn* FadeIn::create(float d) {
    auto* a = new FadeIn(d);
    a->autorelease();
    return a;
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

}  // namespace vx
