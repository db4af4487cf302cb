/*
 * Slides the in scene over a still out scene by an offset that eases to zero, drawing it last so
 * it covers.
 */
#include "engine/transitions/TransitionMoveInL.h"

namespace vx {

void TransitionMoveInL::render(Renderer& renderer, const AffineTransform& world, float t) {
    const Size win = windowSize();
    const float k = 1 - easeOut(t);
    in_->setPosition(inLook_.position + Vec2(from().x * win.width * k, from().y * win.height * k));
    drawScene(renderer, out_.get(), world);
    drawScene(renderer, in_.get(), world);
}

}  // namespace vx
