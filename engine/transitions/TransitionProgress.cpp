/*
 * Draws one scene whole, then a picture of the other over it, cut to the wipe's shape for progress
 * t.
 */
#include "engine/transitions/TransitionProgress.h"

namespace vx {

TransitionProgress* TransitionProgress::create(float duration, Scene* scene, Wipe wipe) {
    auto* t = make<TransitionProgress>(duration, scene);
    if (t) t->wipe_ = wipe;
    return t;
}

void TransitionProgress::render(Renderer& renderer, const AffineTransform& world, float t) {
    // Returns before the table lookup: the None row serves only typeName().
    if (wipe_ == Wipe::None) {
        drawScene(renderer, in_.get(), world);
        return;
    }
    const Shape& w = kShapes[int(wipe_)];
    drawScene(renderer, w.outIsTimer ? in_.get() : out_.get(), world);
    Texture2D* pic = w.outIsTimer ? snapshot(renderer, out_.get(), 0) : snapshot(renderer, in_.get(), 1);
    // An out-scene timer runs down: at t = 0.25 its fraction is 0.75.
    const float fraction = w.outIsTimer ? 1 - t : t;
    drawPicture(renderer, pic,
                ProgressTimer::coverage(w.type, fraction, w.midpoint, w.barChangeRate, w.reverse), world);
}

}  // namespace vx
