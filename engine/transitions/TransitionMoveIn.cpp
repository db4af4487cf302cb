/*
 * Places both scenes each frame from the looks saved at the start, so a frame depends only on t.
 */
#include "engine/transitions/TransitionMoveIn.h"

namespace vx {

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* scene, Kind kind) {
    auto* t = make<TransitionMoveIn>(duration, scene);
    if (t) t->kind_ = kind;
    return t;
}

void TransitionMoveIn::render(Renderer& renderer, const AffineTransform& world, float t) {
    const Row& row = kRows[int(kind_)];
    const Size win = windowSize();
    const Vec2 span(row.from.x * win.width, row.from.y * win.height);
    const float e = easeOut(t);
    // SlideInL, 800 wide, t = 0.5: e = 0.75, so the in scene is offset by -200, the out scene by
    // +600.
    in_->setPosition(inLook_.position + span * (1 - e));
    if (row.pushes) out_->setPosition(outLook_.position - span * e);
    drawScene(renderer, out_.get(), world);
    drawScene(renderer, in_.get(), world);
}

}  // namespace vx
