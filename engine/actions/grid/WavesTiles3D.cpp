/*
 * Moves tiles only in depth, taking one wave height per tile, so neighbours separate in steps
 * instead of bending as a joined mesh would.
 */
#include "engine/actions/grid/WavesTiles3D.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

WavesTiles3D* WavesTiles3D::create(float d, GridSize gridSize, unsigned waves, float amplitude) {
    auto* a = new WavesTiles3D(d, gridSize, waves, amplitude);
    a->autorelease();
    return a;
}

void WavesTiles3D::update(float t) {
    if (!getGrid()) return;
    const float phase = kPi * t * float(waves_) * 2;
    for (int y = 0; y < gridSize_.rows; ++y) {
        for (int x = 0; x < gridSize_.cols; ++x) {
            Quad3 q = originalTile(x, y);
            const float z = std::sin(phase + (q.bl.x + q.bl.y) * 0.01f) * amplitude_ * amplitudeRate_;
            // All four corners get the same z, which keeps the tile flat. With amplitude 20 and
            // rate 1, the tile at the origin stands at 20 when the phase is pi / 2.
            q.bl.z = q.br.z = q.tl.z = q.tr.z = z;
            setTile(x, y, q);
        }
    }
}

WavesTiles3D* WavesTiles3D::clone() const {
    return create(duration_, gridSize_, waves_, amplitude_);
}

}  // namespace vx
