/*
 * Supplies the fade factor for a sweep from the top row down; it depends on y alone, so a row
 * fades as one.
 */
#include "engine/actions/grid/FadeOutDownTiles.h"

#include <cmath>

namespace vx {

FadeOutDownTiles* FadeOutDownTiles::create(float d, GridSize gridSize) {
    auto* a = new FadeOutDownTiles(d, gridSize);
    a->autorelease();
    return a;
}

float FadeOutDownTiles::testFunc(int x, int y, float t) const {
    if (y <= 0) return 1.0f;
    // With 8 rows at t = 0.5, rows up to 4 are whole and row 5 keeps 0.8^6, about 0.26.
    return std::pow(float(gridSize_.rows) * (1 - t) / float(y), 6.0f);
}

FadeOutDownTiles* FadeOutDownTiles::clone() const {
    return create(duration_, gridSize_);
}

}  // namespace vx
