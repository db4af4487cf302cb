#pragma once
// Ripples spreading around `position` (node space) out to `radius`: a vertex at distance r
// rises by sin(2 pi waves t + (radius - r) / 10) * amplitude * amplitudeRate * ((radius - r) / radius)^2.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class Ripple3D : public Grid3DAction {
  public:
    static Ripple3D* create(float d, GridSize gridSize, const Vec2& position, float radius, unsigned waves,
                            float amplitude);
    void update(float t) override;
    Ripple3D* clone() const override;
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) { position_ = p; }

  protected:
    Ripple3D(float d, GridSize gridSize, const Vec2& position, float radius, unsigned waves, float amplitude)
        : Grid3DAction(d, gridSize),
          position_(position),
          radius_(radius),
          waves_(waves),
          amplitude_(amplitude) {}
    Vec2 position_;
    float radius_;
    unsigned waves_;
    float amplitude_;
};

}  // namespace vx
