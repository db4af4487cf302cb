/*
 * Keeps two arrays of quads: tiles_, which setTile() changes, and original_, filled once in the
 * constructor and copied back by reset().
 */
#include "engine/actions/grid/TiledGrid3D.h"

namespace vx {

TiledGrid3D* TiledGrid3D::create(GridSize size, Size area) {
    auto* g = new TiledGrid3D(size, area);
    g->autorelease();
    return g;
}

TiledGrid3D::TiledGrid3D(GridSize size, Size area) : GridBase(size, area) {
    // Sizes come from the base's gridSize_, not the argument, because a size below 1 is raised to
    // 1.
    const int cols = gridSize_.cols, rows = gridSize_.rows;
    original_.resize(size_t(cols) * size_t(rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // Neighbouring tiles compute their common edge by the same product, so the edges match
            // exactly and show no seam while undeformed.
            const float x0 = float(x) * step_.x, x1 = float(x + 1) * step_.x;
            const float y0 = float(y) * step_.y, y1 = float(y + 1) * step_.y;
            original_[index(x, y)] = Quad3{{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}};
        }
    }
    tiles_ = original_;
}

bool TiledGrid3D::inside(int x, int y) const {
    // Has to come before index(), where a negative coordinate would turn into a huge or wrong
    // position.
    return x >= 0 && y >= 0 && x < gridSize_.cols && y < gridSize_.rows;
}

Quad3 TiledGrid3D::tile(int x, int y) const {
    return inside(x, y) ? tiles_[index(x, y)] : Quad3();
}

Quad3 TiledGrid3D::originalTile(int x, int y) const {
    return inside(x, y) ? original_[index(x, y)] : Quad3();
}

void TiledGrid3D::setTile(int x, int y, const Quad3& q) {
    if (inside(x, y)) tiles_[index(x, y)] = q;
}

void TiledGrid3D::reset() {
    tiles_ = original_;
}

}  // namespace vx
