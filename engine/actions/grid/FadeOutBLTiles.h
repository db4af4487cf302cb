#pragma once
// Tiles shrink away from the top right towards the bottom left: f = ((cols + rows)(1 - t) / (x + y))^6
// (the bottom-left tile, x + y = 0, stays whole until the end).
#include "engine/actions/grid/FadeOutTRTiles.h"

namespace vx {

class FadeOutBLTiles : public FadeOutTRTiles {
  public:
    static FadeOutBLTiles* create(float d, GridSize gridSize);
    FadeOutBLTiles* clone() const override;
    float testFunc(int x, int y, float t) const override;

  protected:
    FadeOutBLTiles(float d, GridSize gridSize) : FadeOutTRTiles(d, gridSize) {}
};

}  // namespace vx
