/*
 * Recomputes the mesh from the original flat vertices on every update, so the pose depends on t
 * alone and steps may be skipped.
 */
#include "engine/actions/grid/PageTurn3D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

PageTurn3D* PageTurn3D::create(float d, GridSize gridSize) {
    auto* a = new PageTurn3D(d, gridSize);
    a->autorelease();
    return a;
}

void PageTurn3D::update(float t) {
    if (!getGrid()) return;
    const float h = getGrid3D()->getAreaSize().height;
    // The apex stays at -0.3 h until t = 0.25, then drops ever faster, reaching about -1.14 h at t
    // = 1.
    const float late = std::max(0.0f, t - 0.25f);
    const float apexY = -h * (0.3f + 1.5f * late * late);
    const float theta = kPi / 2 - kPi / 2 * std::sqrt(std::max(0.0f, t));
    // The floor keeps alpha / sinT finite when the cone has closed at t = 1.
    const float sinT = std::max(1e-4f, std::sin(theta)), cosT = std::cos(theta);
    for (int y = 0; y <= gridSize_.rows; ++y) {
        for (int x = 0; x <= gridSize_.cols; ++x) {
            const Vec3 p = originalVertex(x, y);
            // Cone coordinates of the point: distance from the apex and angle off the cone's axis.
            const float R = std::sqrt(p.x * p.x + (p.y - apexY) * (p.y - apexY));
            const float r = R * sinT;
            const float alpha = std::asin(std::clamp(p.x / R, -1.0f, 1.0f));
            // At t = 0 sinT is 1, so beta equals alpha and x and y come out unchanged.
            const float beta = alpha / sinT;
            const float cosB = std::cos(beta);
            Vec3 v;
            v.x = beta <= kPi ? r * std::sin(beta) : 0.0f;
            v.y = R + apexY - r * (1 - cosB) * sinT;
            v.z = std::max(0.5f, r * (1 - cosB) * cosT / 7);
            setVertex(x, y, v);
        }
    }
}

PageTurn3D* PageTurn3D::clone() const {
    return create(duration_, gridSize_);
}

}  // namespace vx
