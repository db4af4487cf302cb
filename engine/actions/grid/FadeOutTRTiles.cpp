/*
 * Redraws each tile on every update as whole, shrunk or empty, according to testFunc(). Tiles are
 * built from their original corners and not from the last frame, so the result depends only on t
 * and shrinking does not add up.
 */
#include "engine/actions/grid/FadeOutTRTiles.h"

#include <cmath>

namespace vx {

FadeOutTRTiles* FadeOutTRTiles::create(float d, GridSize gridSize) {
    auto* a = new FadeOutTRTiles(d, gridSize);
    a->autorelease();
    return a;
}

float FadeOutTRTiles::testFunc(int x, int y, float t) const {
    const float reach = (float(gridSize_.cols) + float(gridSize_.rows)) * t;
    if (reach <= 0) return 1.0f;
    // On 10 x 10 tiles at t = 0.5 the reach is 10: tiles with x + y >= 10 are whole, and x + y = 5
    // keeps 0.5^6, about 0.016.
    return std::pow(float(x + y) / reach, 6.0f);
}

void FadeOutTRTiles::turnOnTile(int x, int y) {
    setTile(x, y, originalTile(x, y));
}

void FadeOutTRTiles::turnOffTile(int x, int y) {
    setTile(x, y, Quad3());
}

void FadeOutTRTiles::transformTile(int x, int y, float kept) {
    Quad3 q = originalTile(x, y);
    const Vec2 step = getTiledGrid()->getStep();
    // Half of the lost size comes off each side, which keeps the centre in place: a step of 20
    // with kept 0.25 moves each side in by 7.5 and leaves 5.
    const float ix = step.x / 2 * (1 - kept), iy = step.y / 2 * (1 - kept);
    q.bl.x += ix;
    q.bl.y += iy;
    q.br.x -= ix;
    q.br.y += iy;
    q.tl.x += ix;
    q.tl.y -= iy;
    q.tr.x -= ix;
    q.tr.y -= iy;
    setTile(x, y, q);
}

void FadeOutTRTiles::update(float t) {
    if (!getGrid()) return;
    for (int y = 0; y < gridSize_.rows; ++y) {
        for (int x = 0; x < gridSize_.cols; ++x) {
            const float kept = testFunc(x, y, t);
            if (kept >= 1)
                turnOnTile(x, y);
            else if (kept > 0)
                transformTile(x, y, kept);
            else
                turnOffTile(x, y);
        }
    }
}

FadeOutTRTiles* FadeOutTRTiles::clone() const {
    return create(duration_, gridSize_);
}

}  // namespace vx
