/*
 * Sways the inner vertices in x and y, each by a sine of time and its own original position.
 */
#include "engine/actions/grid/Liquid.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

Liquid* Liquid::create(float d, GridSize gridSize, unsigned waves, float amplitude) {
    auto* a = new Liquid(d, gridSize, waves, amplitude);
    a->autorelease();
    return a;
}

void Liquid::update(float t) {
    if (!getGrid()) return;
    const float phase = kPi * t * float(waves_) * 2;
    // Both loops leave out the outermost vertices, so the picture's border stays fixed; a grid one
    // cell wide or high does not move at all.
    for (int y = 1; y < gridSize_.rows; ++y) {
        for (int x = 1; x < gridSize_.cols; ++x) {
            Vec3 v = originalVertex(x, y);
            // Vertices 100 points apart are one radian out of step. At t = 0, x = 100 with
            // amplitude 10 and rate 1 already moves by about 8.4.
            v.x += std::sin(phase + v.x * 0.01f) * amplitude_ * amplitudeRate_;
            v.y += std::sin(phase + v.y * 0.01f) * amplitude_ * amplitudeRate_;
            setVertex(x, y, v);
        }
    }
}

Liquid* Liquid::clone() const {
    return create(duration_, gridSize_, waves_, amplitude_);
}

}  // namespace vx
