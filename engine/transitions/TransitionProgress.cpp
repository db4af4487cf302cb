/*
 * Draws one scene plainly and the other's picture over it, cut to the wipe's coverage.
 */
#include "engine/transitions/TransitionProgress.h"

namespace vx {

void TransitionProgress::render(Renderer& renderer, const AffineTransform& world, float t) {
    Wipe w;
    if (!shape(w)) {
        drawScene(renderer, in_.get(), world);
        return;
    }
    drawScene(renderer, w.outIsTimer ? in_.get() : out_.get(), world);
    Texture2D* pic = w.outIsTimer ? snapshot(renderer, out_.get(), 0) : snapshot(renderer, in_.get(), 1);
    // An out scene timer runs down as t rises: t 0.25 passes 0.75.
    const float fraction = w.outIsTimer ? 1 - t : t;
    drawPicture(renderer, pic,
                ProgressTimer::coverage(w.type, fraction, w.midpoint, w.barChangeRate, w.reverse), world);
}

}  // namespace vx
