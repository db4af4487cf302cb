/*
 * Draws the in scene whole, then lays the out scene's snapshot over it as tiles that shrink about
 * their own centres. create() picks the wave, order() turns a tile's centre into its turn, and
 * render() combines that turn with t to get the tile's scale for the frame.
 */
#include "engine/transitions/TransitionTileFade.h"

#include <algorithm>
#include <cmath>

namespace vx {

TransitionTileFade* TransitionTileFade::create(float duration, Scene* scene, Wave wave) {
    auto* t = make<TransitionTileFade>(duration, scene);
    if (t) t->wave_ = wave;
    return t;
}

float TransitionTileFade::order(float u, float v) const {
    switch (wave_) {
        case Wave::TopRight:
            return (u + v) * 0.5f;
        case Wave::BottomLeft:
            return 1.0f - (u + v) * 0.5f;
        case Wave::Up:
            return v;
        case Wave::Down:
            return 1.0f - v;
    }
    // Reached only by a value outside the enum; it then runs like TopRight.
    return (u + v) * 0.5f;
}

void TransitionTileFade::render(Renderer& renderer, const AffineTransform& world, float t) {
    drawScene(renderer, in_.get(), world);
    Texture2D* out = snapshot(renderer, out_.get(), 0);
    const Size win = windowSize();
    const int rows = 12;
    // Columns follow the window's shape to keep tiles nearly square: 1024x768 gives 16 columns for
    // the 12 rows. Both max() calls guard against a zero size.
    const int cols = std::max(1, int(std::lround(12.0f * win.width / std::max(1.0f, win.height))));
    // The wave front runs from before the first tile to past the last; a tile shrinks over `band`.
    const float band = 0.3f;
    const float front = t * (1 + band);
    std::vector<Vec2> pos, uv;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const float u0 = float(x) / cols, u1 = float(x + 1) / cols;
            const float v0 = float(y) / rows, v1 = float(y + 1) / rows;
            const float d = order((u0 + u1) * 0.5f, (v0 + v1) * 0.5f);
            // With d = 0.5 and t = 0.5 the front is 0.65 and s is 0.15 / 0.3 = 0.5, half size. At
            // t = 0 all tiles are full; at t = 1 the front is 1.3 and none is left.
            const float s = std::clamp((d + band - front) / band, 0.0f, 1.0f);
            if (s <= 0) continue;
            const float cu = (u0 + u1) * 0.5f, cv = (v0 + v1) * 0.5f;
            const float hu = (u1 - u0) * 0.5f * s, hv = (v1 - v0) * 0.5f * s;
            addRect(pos, cu - hu, cv - hv, cu + hu, cv + hv);
            // The texture rectangle stays whole while the drawn one shrinks, so a tile's picture
            // is scaled down and not cropped.
            addRect(uv, u0, v0, u1, v1);
        }
    }
    drawPicture(renderer, out, pos, world, 255, &uv);
}

}  // namespace vx
