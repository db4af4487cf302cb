/*
 * Draws one scene per frame, swapping them at the half, where the scale is zero.
 */
#include "engine/transitions/TransitionRotoZoom.h"

namespace vx {

void TransitionRotoZoom::render(Renderer& renderer, const AffineTransform& world, float t) {
    const bool firstHalf = t < 0.5f;
    Scene* s = firstHalf ? out_.get() : in_.get();
    const Look& look = firstHalf ? outLook_ : inLook_;
    const float e = firstHalf ? t * 2 : (t - 0.5f) * 2;
    const float scale = firstHalf ? 1 - e : e;
    // The spin is two whole turns and falls to 0 at t 1, so the in scene lands on its own
    // rotation.
    const float spin = 720.0f * (firstHalf ? e : 1 - e);
    s->setScaleX(look.scaleX * scale);
    s->setScaleY(look.scaleY * scale);
    s->setRotation(look.rotation + spin);
    drawScene(renderer, s, world);
}

}  // namespace vx
