/*
 * Plays three equal parts from one clock: the out scene shrinks in place, both scenes hop sideways
 * together, then the in scene grows.
 */
#include "engine/transitions/TransitionJumpZoom.h"

#include <algorithm>

namespace vx {

void TransitionJumpZoom::render(Renderer& renderer, const AffineTransform& world, float t) {
    const Size win = windowSize();
    const float shrink = std::clamp(t * 3, 0.0f, 1.0f);
    const float jump = std::clamp(t * 3 - 1, 0.0f, 1.0f);
    const float grow = std::clamp(t * 3 - 2, 0.0f, 1.0f);
    // A parabola, 0 at both ends of the jump and a quarter of the window height at its middle:
    // jump 0.5 gives 0.25 * 4 * 0.25.
    const float hop = win.height * 0.25f * 4 * jump * (1 - jump);

    const float outScale = 1 - 0.5f * shrink;
    out_->setScaleX(outLook_.scaleX * outScale);
    out_->setScaleY(outLook_.scaleY * outScale);
    out_->setPosition(outLook_.position + Vec2(-win.width * jump, hop));
    drawScene(renderer, out_.get(), world);

    if (t >= 1.0f / 3.0f) {
        const float inScale = 0.5f + 0.5f * grow;
        in_->setScaleX(inLook_.scaleX * inScale);
        in_->setScaleY(inLook_.scaleY * inScale);
        in_->setPosition(inLook_.position + Vec2(win.width * (1 - jump), hop));
        drawScene(renderer, in_.get(), world);
    }
}

}  // namespace vx
