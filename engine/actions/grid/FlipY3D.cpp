/*
 * Rotates the mesh about its horizontal middle line, computing each vertex from its original place
 * so that turns do not add up.
 */
#include "engine/actions/grid/FlipY3D.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

FlipY3D* FlipY3D::create(float d) {
    auto* a = new FlipY3D(d);
    a->autorelease();
    return a;
}

void FlipY3D::update(float t) {
    if (!getGrid()) return;
    const float angle = kPi * t;
    const float c = std::cos(angle), s = std::sin(angle);
    const Size area = getGrid3D()->getAreaSize();
    const float mid = area.height / 2;
    for (int y = 0; y <= gridSize_.rows; ++y) {
        for (int x = 0; x <= gridSize_.cols; ++x) {
            Vec3 v = originalVertex(x, y);
            // Signed distance from the axis. For a height of 100 at t = 0.5, the top edge (off =
            // 50) lands at y = 50, z = -25 and the bottom edge at z = 25.
            const float off = v.y - mid;
            v.y = mid + off * c;
            v.z += -off * s * 0.5f;
            setVertex(x, y, v);
        }
    }
}

FlipY3D* FlipY3D::clone() const {
    return create(duration_);
}

}  // namespace vx
