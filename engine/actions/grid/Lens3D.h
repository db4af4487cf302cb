#pragma once
// A lens over `position` (node space): vertices closer than `radius` bulge towards the viewer by
// radius * lensEffect * ((radius - r) / radius)^lensEffect (lensEffect 0.7 by default), highest in
// the middle. The shape does not change with time.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class Lens3D : public Grid3DAction {
  public:
    static Lens3D* create(float d, GridSize gridSize, const Vec2& position, float radius);
    void update(float t) override;
    Lens3D* clone() const override;
    float getLensEffect() const { return lensEffect_; }
    void setLensEffect(float e) { lensEffect_ = e; }
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) { position_ = p; }

  protected:
    Lens3D(float d, GridSize gridSize, const Vec2& position, float radius)
        : Grid3DAction(d, gridSize), position_(position), radius_(radius) {}
    Vec2 position_;
    float radius_;
    float lensEffect_ = 0.7f;
};

}  // namespace vx
