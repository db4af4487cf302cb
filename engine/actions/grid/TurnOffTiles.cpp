/*
 * Shuffles the tile numbers at the start; each update then treats the front of order_ as off and
 * the remainder as on.
 */
#include "engine/actions/grid/TurnOffTiles.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

namespace vx {

TurnOffTiles* TurnOffTiles::create(float d, GridSize gridSize) {
    // The 0 is not used as a seed here, since seeded_ stays false; passed to the other overload, 0
    // is a real seed.
    auto* a = new TurnOffTiles(d, gridSize, 0);
    a->autorelease();
    return a;
}

TurnOffTiles* TurnOffTiles::create(float d, GridSize gridSize, unsigned seed) {
    auto* a = new TurnOffTiles(d, gridSize, seed);
    a->seeded_ = true;
    a->autorelease();
    return a;
}

void TurnOffTiles::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    const GridSize g = getTiledGrid()->getGridSize();
    order_.resize(size_t(g.cols) * size_t(g.rows));
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
    Random local;
    if (seeded_) local.seed(seed_);
    // Must be a reference: a copy of the shared generator would leave its state unmoved, and the
    // next effect would repeat the same order.
    Random& rnd = seeded_ ? local : Random::instance();
    for (size_t i = order_.size(); i > 1; --i)
        std::swap(order_[i - 1], order_[size_t(rnd.intRange(0, int(i) - 1))]);
}

void TurnOffTiles::update(float t) {
    if (!getGrid()) return;
    const size_t count = order_.size();
    // With 10 tiles and t = 0.35, 3 are off; the cap keeps a t above 1 within the list.
    const size_t off = std::min(count, size_t(double(t) * double(count)));
    for (size_t i = 0; i < count; ++i) {
        const int x = order_[i] % gridSize_.cols, y = order_[i] / gridSize_.cols;
        // Every tile is rewritten, so one comes back on if t decreases. An empty quad has all
        // corners at one point and covers no area.
        setTile(x, y, i < off ? Quad3() : originalTile(x, y));
    }
}

TurnOffTiles* TurnOffTiles::clone() const {
    // Keeps the choice of generator: an unseeded copy draws its own order when started.
    return seeded_ ? create(duration_, gridSize_, seed_) : create(duration_, gridSize_);
}

}  // namespace vx
