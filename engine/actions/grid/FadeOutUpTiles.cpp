/*
 * Fades tiles row by row from the bottom, replacing the base class's factor and its way of
 * shrinking.
 */
#include "engine/actions/grid/FadeOutUpTiles.h"

#include <cmath>

namespace vx {

FadeOutUpTiles* FadeOutUpTiles::create(float d, GridSize gridSize) {
    auto* a = new FadeOutUpTiles(d, gridSize);
    a->autorelease();
    return a;
}

float FadeOutUpTiles::testFunc(int x, int y, float t) const {
    const float reach = float(gridSize_.rows) * t;
    // No row has been reached at t = 0, and the division below needs a positive reach.
    if (reach <= 0) return 1.0f;
    return std::pow(float(y) / reach, 6.0f);
}

void FadeOutUpTiles::transformTile(int x, int y, float kept) {
    Quad3 q = originalTile(x, y);
    // Only y moves: a step of 20 with kept 0.5 takes 5 off the top and bottom, leaving a height of
    // 10 at full width.
    const float iy = getTiledGrid()->getStep().y / 2 * (1 - kept);
    q.bl.y += iy;
    q.br.y += iy;
    q.tl.y -= iy;
    q.tr.y -= iy;
    setTile(x, y, q);
}

FadeOutUpTiles* FadeOutUpTiles::clone() const {
    return create(duration_, gridSize_);
}

}  // namespace vx
