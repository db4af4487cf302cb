/*
 * Rolls the whole mesh, border included, by adding a wave to each original z.
 */
#include "engine/actions/grid/Waves3D.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

Waves3D* Waves3D::create(float d, GridSize gridSize, unsigned waves, float amplitude) {
    auto* a = new Waves3D(d, gridSize, waves, amplitude);
    a->autorelease();
    return a;
}

void Waves3D::update(float t) {
    if (!getGrid()) return;
    const float phase = kPi * t * float(waves_) * 2;
    for (int y = 0; y <= gridSize_.rows; ++y) {
        for (int x = 0; x <= gridSize_.cols; ++x) {
            Vec3 v = originalVertex(x, y);
            // Vertices with equal x + y rise together, and the wave repeats about every 628 points
            // of that sum. With 2 waves, t = 0.25 shifts it by half a period.
            v.z += std::sin(phase + (v.x + v.y) * 0.01f) * amplitude_ * amplitudeRate_;
            setVertex(x, y, v);
        }
    }
}

Waves3D* Waves3D::clone() const {
    return create(duration_, gridSize_, waves_, amplitude_);
}

}  // namespace vx
