/*
 * Rotates each original vertex about position_ by an angle that grows with distance, which bends
 * straight lines into spirals; z is left alone.
 */
#include "engine/actions/grid/Twirl.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace vx {

Twirl* Twirl::create(float d, GridSize gridSize, const Vec2& position, unsigned twirls, float amplitude) {
    auto* a = new Twirl(d, gridSize, position, twirls, amplitude);
    a->autorelease();
    return a;
}

void Twirl::update(float t) {
    if (!getGrid()) return;
    // With one twirl, amplitude 5 and rate 1, t = 0.25 gives -0.5 radians per cell, so a vertex 2
    // cells away turns by -1.
    const float swing = std::cos(kPi / 2 + t * kPi * float(twirls_) * 2) * 0.1f * amplitude_ * amplitudeRate_;
    const Vec2 step = getGrid3D()->getStep();
    for (int y = 0; y <= gridSize_.rows; ++y) {
        for (int x = 0; x <= gridSize_.cols; ++x) {
            Vec3 v = originalVertex(x, y);
            const float dx = v.x - position_.x, dy = v.y - position_.y;
            // Distance counts in cells on each axis separately; a zero step contributes nothing
            // instead of dividing by zero.
            const float cells = Vec2(step.x > 0 ? dx / step.x : 0, step.y > 0 ? dy / step.y : 0).length();
            const float a = cells * swing;
            const float s = std::sin(a), c = std::cos(a);
            // A positive angle turns clockwise with y pointing up.
            v.x = position_.x + c * dx + s * dy;
            v.y = position_.y - s * dx + c * dy;
            setVertex(x, y, v);
        }
    }
}

Twirl* Twirl::clone() const {
    return create(duration_, gridSize_, position_, twirls_, amplitude_);
}

}  // namespace vx
