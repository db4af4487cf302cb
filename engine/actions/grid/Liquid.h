#pragma once
// Makes the picture ripple like liquid: the inner vertices (the border stays put) sway by
// sin(2 pi waves t + x / 100) on x and sin(2 pi waves t + y / 100) on y, times amplitude *
// amplitudeRate.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class Liquid : public Grid3DAction {
  public:
    static Liquid* create(float d, GridSize gridSize, unsigned waves, float amplitude);
    void update(float t) override;
    Liquid* clone() const override;
    float getAmplitude() const { return amplitude_; }
    void setAmplitude(float a) { amplitude_ = a; }

  protected:
    Liquid(float d, GridSize gridSize, unsigned waves, float amplitude)
        : Grid3DAction(d, gridSize), waves_(waves), amplitude_(amplitude) {}
    unsigned waves_;
    float amplitude_;
};

}  // namespace vx
