/*
 * Moves both scenes by one shared span, keeping their offsets one window apart: from the left at e
 * = 0.25, in is at -0.75 widths, out at +0.25.
 */
#include "engine/transitions/TransitionSlideInL.h"

namespace vx {

void TransitionSlideInL::render(Renderer& renderer, const AffineTransform& world, float t) {
    const Size win = windowSize();
    const Vec2 span(from().x * win.width, from().y * win.height);
    const float e = easeOut(t);
    in_->setPosition(inLook_.position + span * (1 - e));
    out_->setPosition(outLook_.position - span * e);
    drawScene(renderer, out_.get(), world);
    drawScene(renderer, in_.get(), world);
}

}  // namespace vx
