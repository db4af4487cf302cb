/*
 * Covers the in scene with the tiles of the out scene's snapshot that are still on. start() gives
 * each tile a place in a shuffled order, and render() skips the tiles whose place is below a count
 * that grows with t.
 */
#include "engine/transitions/TransitionTurnOffTiles.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Random.h"

namespace vx {

void TransitionTurnOffTiles::start() {
    const Size win = windowSize();
    rows_ = 12;
    // Keeps tiles nearly square: 1920 by 1080 gives 12 * 1.78 = 21.3, so 21 columns.
    cols_ = std::max(1, int(std::lround(12.0f * win.width / std::max(1.0f, win.height))));
    const size_t n = size_t(cols_) * size_t(rows_);
    std::vector<unsigned> order(n);
    std::iota(order.begin(), order.end(), 0u);
    for (size_t i = n; i > 1; --i) {  // Fisher-Yates on the engine's generator
        const size_t j = size_t(Random::instance().intRange(0, int(i - 1)));
        std::swap(order[i - 1], order[j]);
    }
    offAt_.assign(n, 0);
    // Inverts the shuffle: if order[0] is 5, offAt_[5] becomes 0 and tile 5 goes first.
    for (size_t k = 0; k < n; ++k) offAt_[order[k]] = unsigned(k);
}

void TransitionTurnOffTiles::render(Renderer& renderer, const AffineTransform& world, float t) {
    drawScene(renderer, in_.get(), world);
    if (offAt_.empty()) start();
    Texture2D* out = snapshot(renderer, out_.get(), 0);
    const unsigned off = unsigned(std::floor(t * float(offAt_.size())));
    std::vector<Vec2> pos;
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < cols_; ++x) {
            if (offAt_[size_t(y) * size_t(cols_) + size_t(x)] < off) continue;
            addRect(pos, float(x) / cols_, float(y) / rows_, float(x + 1) / cols_, float(y + 1) / rows_);
        }
    }
    drawPicture(renderer, out, pos, world);
}

}  // namespace vx
