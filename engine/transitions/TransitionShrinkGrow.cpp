/*
 * Draws both scenes from one eased progress value: the out scene's saved scale is multiplied by 1
 * - e and the in scene's by e.
 */
#include "engine/transitions/TransitionShrinkGrow.h"

namespace vx {

void TransitionShrinkGrow::render(Renderer& renderer, const AffineTransform& world, float t) {
    const float e = easeOut(t);
    out_->setAnchorPoint(Vec2(2.0f / 3.0f, 0.5f));
    out_->setScaleX(outLook_.scaleX * (1 - e));
    out_->setScaleY(outLook_.scaleY * (1 - e));
    in_->setAnchorPoint(Vec2(1.0f / 3.0f, 0.5f));
    in_->setScaleX(inLook_.scaleX * e);
    in_->setScaleY(inLook_.scaleY * e);
    drawScene(renderer, out_.get(), world);
    drawScene(renderer, in_.get(), world);
}

}  // namespace vx
