/*
 * Jitters a vertex mesh with no regard to t, so the shaking neither grows nor fades over the
 * effect.
 */
#include "engine/actions/grid/Shaky3D.h"

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

namespace vx {

Shaky3D* Shaky3D::create(float d, GridSize gridSize, int range, bool shakeZ) {
    auto* a = new Shaky3D(d, gridSize, range, shakeZ);
    a->autorelease();
    return a;
}

void Shaky3D::update(float t) {
    if (!getGrid()) return;
    Random& rnd = Random::instance();
    for (int y = 0; y <= gridSize_.rows; ++y) {
        for (int x = 0; x <= gridSize_.cols; ++x) {
            // Starting from the original vertex rather than the current one keeps the offsets from
            // piling up and drifting past range_.
            Vec3 v = originalVertex(x, y);
            v.x += float(rnd.intRange(-range_, range_));
            v.y += float(rnd.intRange(-range_, range_));
            // Without shakeZ_ no number is drawn for z, so the flag also changes which random
            // values later vertices get.
            if (shakeZ_) v.z += float(rnd.intRange(-range_, range_));
            setVertex(x, y, v);
        }
    }
}

Shaky3D* Shaky3D::clone() const {
    return create(duration_, gridSize_, range_, shakeZ_);
}

}  // namespace vx
