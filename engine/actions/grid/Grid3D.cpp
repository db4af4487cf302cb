/*
 * Keeps two copies of a vertex mesh: the flat original, which stays as built, and the current one
 * that effects write to and reset() overwrites.
 */
#include "engine/actions/grid/Grid3D.h"

namespace vx {

Grid3D* Grid3D::create(GridSize size, Size area) {
    auto* g = new Grid3D(size, area);
    g->autorelease();
    return g;
}

Grid3D::Grid3D(GridSize size, Size area) : GridBase(size, area) {
    // Read from gridSize_ and not from the size argument, because the base constructor may have
    // raised it. A 4 x 2 grid over 80 x 40 gets 5 * 3 = 15 vertices, and vertex (2, 1) lies at
    // (40, 20, 0).
    const int cols = gridSize_.cols, rows = gridSize_.rows;
    original_.resize(size_t(cols + 1) * size_t(rows + 1));
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= cols; ++x)
            original_[index(x, y)] = Vec3(float(x) * step_.x, float(y) * step_.y, 0);
    vertices_ = original_;
}

bool Grid3D::inside(int x, int y) const {
    // The upper bounds are inclusive, as there is one more vertex than cells in each direction.
    return x >= 0 && y >= 0 && x <= gridSize_.cols && y <= gridSize_.rows;
}

Vec3 Grid3D::vertex(int x, int y) const {
    return inside(x, y) ? vertices_[index(x, y)] : Vec3();
}

Vec3 Grid3D::originalVertex(int x, int y) const {
    return inside(x, y) ? original_[index(x, y)] : Vec3();
}

void Grid3D::setVertex(int x, int y, const Vec3& v) {
    if (inside(x, y)) vertices_[index(x, y)] = v;
}

void Grid3D::reset() {
    vertices_ = original_;
}

}  // namespace vx
