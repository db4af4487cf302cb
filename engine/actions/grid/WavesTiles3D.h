#pragma once
// Lifts whole tiles on a wave along the diagonal: each tile's z becomes
// sin(2 pi waves t + (x + y) / 100) * amplitude * amplitudeRate, (x, y) its bottom-left corner.
#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class WavesTiles3D : public TiledGrid3DAction {
  public:
    static WavesTiles3D* create(float d, GridSize gridSize, unsigned waves, float amplitude);
    void update(float t) override;
    WavesTiles3D* clone() const override;
    float getAmplitude() const { return amplitude_; }
    void setAmplitude(float a) { amplitude_ = a; }

  protected:
    WavesTiles3D(float d, GridSize gridSize, unsigned waves, float amplitude)
        : TiledGrid3DAction(d, gridSize), waves_(waves), amplitude_(amplitude) {}
    unsigned waves_;
    float amplitude_;
};

}  // namespace vx
