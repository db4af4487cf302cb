/*
 * Lifts vertices on z only, measuring each one's distance from position_ on the original mesh, so
 * successive updates do not add up.
 */
#include "engine/actions/grid/Ripple3D.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

Ripple3D* Ripple3D::create(float d, GridSize gridSize, const Vec2& position, float radius, unsigned waves,
                           float amplitude) {
    auto* a = new Ripple3D(d, gridSize, position, radius, waves, amplitude);
    a->autorelease();
    return a;
}

void Ripple3D::update(float t) {
    if (!getGrid()) return;
    const float phase = kPi * t * float(waves_) * 2;
    for (int y = 0; y <= gridSize_.rows; ++y) {
        for (int x = 0; x <= gridSize_.cols; ++x) {
            Vec3 v = originalVertex(x, y);
            const float r = Vec2(v.x, v.y).distance(position_);
            // Also keeps the division below from meeting a zero radius, as no distance is less
            // than 0.
            if (r < radius_) {
                const float in = radius_ - r;
                // Squared falloff: with radius 100, a vertex at r = 50 gets a quarter of the full
                // height.
                const float fall = (in / radius_) * (in / radius_);
                v.z += std::sin(phase + in * 0.1f) * amplitude_ * amplitudeRate_ * fall;
            }
            setVertex(x, y, v);
        }
    }
}

Ripple3D* Ripple3D::clone() const {
    return create(duration_, gridSize_, position_, radius_, waves_, amplitude_);
}

}  // namespace vx
