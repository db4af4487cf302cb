/*
 * Supplies the fade factor for a sweep from the top right; the update loop and the shrinking come
 * from the base class.
 */
#include "engine/actions/grid/FadeOutBLTiles.h"

#include <cmath>

namespace vx {

FadeOutBLTiles* FadeOutBLTiles::create(float d, GridSize gridSize) {
    auto* a = new FadeOutBLTiles(d, gridSize);
    a->autorelease();
    return a;
}

float FadeOutBLTiles::testFunc(int x, int y, float t) const {
    // Avoids dividing by zero for the corner tile.
    if (x + y <= 0) return 1.0f;
    const float reach = (float(gridSize_.cols) + float(gridSize_.rows)) * (1 - t);
    // On 10 x 10 tiles at t = 0.6 the reach is 8, so x + y = 16 keeps about 1/64.
    return std::pow(reach / float(x + y), 6.0f);
}

FadeOutBLTiles* FadeOutBLTiles::clone() const {
    return create(duration_, gridSize_);
}

}  // namespace vx
