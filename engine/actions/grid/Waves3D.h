#pragma once
// Rolls waves through the mesh along the diagonal: each vertex's z becomes
// sin(2 pi waves t + (x + y) / 100) * amplitude * amplitudeRate.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class Waves3D : public Grid3DAction {
  public:
    static Waves3D* create(float d, GridSize gridSize, unsigned waves, float amplitude);
    void update(float t) override;
    Waves3D* clone() const override;
    float getAmplitude() const { return amplitude_; }
    void setAmplitude(float a) { amplitude_ = a; }

  protected:
    Waves3D(float d, GridSize gridSize, unsigned waves, float amplitude)
        : Grid3DAction(d, gridSize), waves_(waves), amplitude_(amplitude) {}
    unsigned waves_;
    float amplitude_;
};

}  // namespace vx
