/*
 * Draws the out scene directly, then a picture of the in scene over it, its alpha rising with t:
 * 0.5 gives 128.
 */
#include "engine/transitions/TransitionCrossFade.h"

#include <cmath>

namespace vx {

void TransitionCrossFade::render(Renderer& renderer, const AffineTransform& world, float t) {
    drawScene(renderer, out_.get(), world);
    Texture2D* in = snapshot(renderer, in_.get(), 1);
    std::vector<Vec2> full;
    addRect(full, 0, 0, 1, 1);
    drawPicture(renderer, in, full, world, uint8_t(std::lround(t * 255)));
}

}  // namespace vx
