/*
 * Works on a grid one tile wide, so column 0 holds every row and each moves rigidly.
 */
#include "engine/actions/grid/SplitRows.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

SplitRows* SplitRows::create(float d, unsigned rows) {
    auto* a = new SplitRows(d, rows);
    a->autorelease();
    return a;
}

void SplitRows::update(float t) {
    if (!getGrid()) return;
    const float w = getTiledGrid()->getAreaSize().width;
    for (int y = 0; y < gridSize_.rows; ++y) {
        Quad3 q = originalTile(0, y);
        // With w = 480 and t = 0.25, row 0 goes 120 to the right and row 1 120 to the left; at t =
        // 1 each has just cleared the area.
        const float dx = (y % 2 == 0 ? 1.0f : -1.0f) * w * t;
        q.bl.x += dx;
        q.br.x += dx;
        q.tl.x += dx;
        q.tr.x += dx;
        setTile(0, y, q);
    }
}

SplitRows* SplitRows::clone() const {
    return create(duration_, rows_);
}

}  // namespace vx
