#pragma once
// Makes the tiles jump in a checkerboard: tiles with an even x + y rise by
// sin(2 pi jumps t) * amplitude * amplitudeRate, the others by the opposite phase.
#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class JumpTiles3D : public TiledGrid3DAction {
  public:
    static JumpTiles3D* create(float d, GridSize gridSize, unsigned jumps, float amplitude);
    void update(float t) override;
    JumpTiles3D* clone() const override;
    float getAmplitude() const { return amplitude_; }
    void setAmplitude(float a) { amplitude_ = a; }

  protected:
    JumpTiles3D(float d, GridSize gridSize, unsigned jumps, float amplitude)
        : TiledGrid3DAction(d, gridSize), jumps_(jumps), amplitude_(amplitude) {}
    unsigned jumps_;
    float amplitude_;
};

}  // namespace vx
