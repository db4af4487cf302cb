#pragma once
// Rows of tiles flatten away from the bottom upwards: f = (y / (rows t))^6, and a tile shrinks only
// in height.
#include "engine/actions/grid/FadeOutTRTiles.h"

namespace vx {

class FadeOutUpTiles : public FadeOutTRTiles {
  public:
    static FadeOutUpTiles* create(float d, GridSize gridSize);
    FadeOutUpTiles* clone() const override;
    float testFunc(int x, int y, float t) const override;

  protected:
    FadeOutUpTiles(float d, GridSize gridSize) : FadeOutTRTiles(d, gridSize) {}
    void transformTile(int x, int y, float kept) override;
};

}  // namespace vx
