/*
 * Draws a permutation of the tiles at the start, then moves each tile in a straight line from its
 * original place to its new one. update() indexes order_, so startWithTarget() has to run first.
 */
#include "engine/actions/grid/ShuffleTiles.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

namespace vx {

ShuffleTiles* ShuffleTiles::create(float d, GridSize gridSize, unsigned seed) {
    auto* a = new ShuffleTiles(d, gridSize, seed);
    a->autorelease();
    return a;
}

void ShuffleTiles::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    const GridSize g = getTiledGrid()->getGridSize();
    order_.resize(size_t(g.cols) * size_t(g.rows));
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
    // A local generator leaves the engine's shared random sequence untouched.
    Random rnd;
    rnd.seed(seed_);
    // Fisher-Yates shuffle: each swap fixes the last open slot, so order_ stays a permutation and
    // no two tiles share a place.
    for (size_t i = order_.size(); i > 1; --i)
        std::swap(order_[i - 1], order_[size_t(rnd.intRange(0, int(i) - 1))]);
}

void ShuffleTiles::update(float t) {
    if (!getGrid()) return;
    const Vec2 step = getTiledGrid()->getStep();
    for (int y = 0; y < gridSize_.rows; ++y) {
        for (int x = 0; x < gridSize_.cols; ++x) {
            const size_t i = size_t(y) * size_t(gridSize_.cols) + size_t(x);
            const int to = order_[i];
            // With 4 columns, tile (1, 0) sent to place 6 ends at column 2, row 1: one step right
            // and one up at t = 1.
            const float dx = float(to % gridSize_.cols - x) * step.x * t;
            const float dy = float(to / gridSize_.cols - y) * step.y * t;
            Quad3 q = originalTile(x, y);
            for (Vec3* c : {&q.bl, &q.br, &q.tl, &q.tr}) {
                c->x += dx;
                c->y += dy;
            }
            setTile(x, y, q);
        }
    }
}

ShuffleTiles* ShuffleTiles::clone() const {
    return create(duration_, gridSize_, seed_);
}

}  // namespace vx
