/*
 * Moves tiles along z in two opposite groups, starting from their original corners on each update
 * so that the heights do not add up.
 */
#include "engine/actions/grid/JumpTiles3D.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

JumpTiles3D* JumpTiles3D::create(float d, GridSize gridSize, unsigned jumps, float amplitude) {
    auto* a = new JumpTiles3D(d, gridSize, jumps, amplitude);
    a->autorelease();
    return a;
}

void JumpTiles3D::update(float t) {
    if (!getGrid()) return;
    const float a = amplitude_ * amplitudeRate_;
    const float up = std::sin(kPi * t * float(jumps_) * 2) * a;
    // Adding 1 inside the brackets shifts the sine by half a turn, so down is -up. With 2 jumps at
    // t = 0.125, up is the full amplitude and down its negative.
    const float down = std::sin(kPi * (t * float(jumps_) * 2 + 1)) * a;
    for (int y = 0; y < gridSize_.rows; ++y) {
        for (int x = 0; x < gridSize_.cols; ++x) {
            Quad3 q = originalTile(x, y);
            const float z = (x + y) % 2 == 0 ? up : down;
            // All four corners get the same offset, so a tile stays flat.
            q.bl.z += z;
            q.br.z += z;
            q.tl.z += z;
            q.tr.z += z;
            setTile(x, y, q);
        }
    }
}

JumpTiles3D* JumpTiles3D::clone() const {
    return create(duration_, gridSize_, jumps_, amplitude_);
}

}  // namespace vx
