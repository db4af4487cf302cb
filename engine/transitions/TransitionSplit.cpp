/*
 * Draws the in scene whole, then a single picture of the out scene over it as strips sliding up to
 * one full window.
 */
#include "engine/transitions/TransitionSplit.h"

namespace vx {

TransitionSplit* TransitionSplit::create(float duration, Scene* scene, Parts parts) {
    auto* t = make<TransitionSplit>(duration, scene);
    if (t) t->parts_ = parts;
    return t;
}

void TransitionSplit::render(Renderer& renderer, const AffineTransform& world, float t) {
    drawScene(renderer, in_.get(), world);
    Texture2D* out = snapshot(renderer, out_.get(), 0);
    const float e = easeInOut(t);
    std::vector<Vec2> pos, uv;
    for (int i = 0; i < kParts; ++i) {
        const float a = float(i) / kParts, b = float(i + 1) / kParts;
        // Strips 0 and 2 go left or down, strip 1 the opposite way; t = 0.25 gives e = 0.125.
        const float shift = (i % 2 == 0 ? -e : e);
        if (parts_ == Parts::Rows) {
            addRect(pos, shift, a, 1 + shift, b);
            // Texture points stay unshifted, so each strip carries its own part of the picture
            // along.
            addRect(uv, 0, a, 1, b);
        } else {
            addRect(pos, a, shift, b, 1 + shift);
            addRect(uv, a, 0, b, 1);
        }
    }
    drawPicture(renderer, out, pos, world, 255, &uv);
}

}  // namespace vx
