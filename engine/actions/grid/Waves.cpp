/*
 * Sways vertices within the plane, always from their original positions, so z and the picture's
 * outline do not change.
 */
#include "engine/actions/grid/Waves.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

Waves* Waves::create(float d, GridSize gridSize, unsigned waves, float amplitude, bool horizontal,
                     bool vertical) {
    auto* a = new Waves(d, gridSize, waves, amplitude, horizontal, vertical);
    a->autorelease();
    return a;
}

void Waves::update(float t) {
    if (!getGrid()) return;
    const float phase = kPi * t * float(waves_) * 2;
    // Skips the first and last row and column; a grid one cell wide or high has no inner vertices
    // and does not move.
    for (int y = 1; y < gridSize_.rows; ++y) {
        for (int x = 1; x < gridSize_.cols; ++x) {
            Vec3 v = originalVertex(x, y);
            if (vertical_) v.x += std::sin(phase + v.y * 0.01f) * amplitude_ * amplitudeRate_;
            // v.x already includes the sideways sway when both flags are on, so swapping these two
            // lines would change the shape.
            if (horizontal_) v.y += std::sin(phase + v.x * 0.01f) * amplitude_ * amplitudeRate_;
            setVertex(x, y, v);
        }
    }
}

Waves* Waves::clone() const {
    return create(duration_, gridSize_, waves_, amplitude_, horizontal_, vertical_);
}

}  // namespace vx
