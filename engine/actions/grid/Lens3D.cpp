/*
 * Raises the vertices around a point into a bulge; t is not used, so each update gives the same
 * shape for the same settings.
 */
#include "engine/actions/grid/Lens3D.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

Lens3D* Lens3D::create(float d, GridSize gridSize, const Vec2& position, float radius) {
    auto* a = new Lens3D(d, gridSize, position, radius);
    a->autorelease();
    return a;
}

void Lens3D::update(float t) {
    if (!getGrid()) return;
    for (int y = 0; y <= gridSize_.rows; ++y) {
        for (int x = 0; x <= gridSize_.cols; ++x) {
            Vec3 v = originalVertex(x, y);
            const float r = Vec2(v.x, v.y).distance(position_);
            // The test keeps the base of the power positive and skips a zero radius. With radius
            // 100 and effect 0.7, the middle rises by 70 and a vertex 50 away by about 43.
            if (r < radius_) v.z += radius_ * lensEffect_ * std::pow((radius_ - r) / radius_, lensEffect_);
            setVertex(x, y, v);
        }
    }
}

Lens3D* Lens3D::clone() const {
    return create(duration_, gridSize_, position_, radius_);
}

}  // namespace vx
