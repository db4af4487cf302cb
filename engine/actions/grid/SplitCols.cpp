/*
 * Works on a grid one tile high, so row 0 holds every column and each moves rigidly.
 */
#include "engine/actions/grid/SplitCols.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

SplitCols* SplitCols::create(float d, unsigned cols) {
    auto* a = new SplitCols(d, cols);
    a->autorelease();
    return a;
}

void SplitCols::update(float t) {
    if (!getGrid()) return;
    const float h = getTiledGrid()->getAreaSize().height;
    for (int x = 0; x < gridSize_.cols; ++x) {
        Quad3 q = originalTile(x, 0);
        // With h = 320 and t = 0.5, column 0 goes up 160 and column 1 down 160; at t = 1 each has
        // just cleared the area.
        const float dy = (x % 2 == 0 ? 1.0f : -1.0f) * h * t;
        q.bl.y += dy;
        q.br.y += dy;
        q.tl.y += dy;
        q.tr.y += dy;
        setTile(x, 0, q);
    }
}

SplitCols* SplitCols::clone() const {
    return create(duration_, cols_);
}

}  // namespace vx
