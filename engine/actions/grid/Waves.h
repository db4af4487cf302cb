#pragma once
// Flat waves: with `vertical` the inner vertices sway sideways by sin(2 pi waves t + y / 100),
// with `horizontal` up and down by sin(2 pi waves t + x / 100), times amplitude * amplitudeRate.
// The border stays put.
#include "engine/actions/grid/Grid3DAction.h"

namespace vx {

class Waves : public Grid3DAction {
  public:
    static Waves* create(float d, GridSize gridSize, unsigned waves, float amplitude, bool horizontal,
                         bool vertical);
    void update(float t) override;
    Waves* clone() const override;
    float getAmplitude() const { return amplitude_; }
    void setAmplitude(float a) { amplitude_ = a; }

  protected:
    Waves(float d, GridSize gridSize, unsigned waves, float amplitude, bool horizontal, bool vertical)
        : Grid3DAction(d, gridSize),
          waves_(waves),
          amplitude_(amplitude),
          horizontal_(horizontal),
          vertical_(vertical) {}
    unsigned waves_;
    float amplitude_;
    bool horizontal_;
    bool vertical_;
};

}  // namespace vx
