#include "engine/actions/grid/ShakyTiles3D.h"

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

namespace vx {

ShakyTiles3D* ShakyTiles3D::create(float d, GridSize gridSize, int range, bool shakeZ) {
    auto* a = new ShakyTiles3D(d, gridSize, range, shakeZ);
    a->autorelease();
    return a;
}

void ShakyTiles3D::update(float t) {
    if (!getGrid()) return;
    Random& rnd = Random::instance();
    auto jolt = [&](Vec3& c) {
        c.x += float(rnd.intRange(-range_, range_));
        c.y += float(rnd.intRange(-range_, range_));
        if (shakeZ_) c.z += float(rnd.intRange(-range_, range_));
    };
    for (int y = 0; y < gridSize_.rows; ++y) {
        for (int x = 0; x < gridSize_.cols; ++x) {
            Quad3 q = originalTile(x, y);
            jolt(q.bl);
            jolt(q.br);
            jolt(q.tl);
            jolt(q.tr);
            setTile(x, y, q);
        }
    }
}

ShakyTiles3D* ShakyTiles3D::clone() const {
    return create(duration_, gridSize_, range_, shakeZ_);
}

}  // namespace vx
