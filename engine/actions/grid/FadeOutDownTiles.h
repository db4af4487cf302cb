#pragma once
// Rows of tiles flatten away from the top downwards: f = (rows (1 - t) / y)^6 (the bottom row stays
// whole until the end), shrinking in height only.
#include "engine/actions/grid/FadeOutUpTiles.h"

namespace vx {

class FadeOutDownTiles : public FadeOutUpTiles {
  public:
    static FadeOutDownTiles* create(float d, GridSize gridSize);
    FadeOutDownTiles* clone() const override;
    float testFunc(int x, int y, float t) const override;

  protected:
    FadeOutDownTiles(float d, GridSize gridSize) : FadeOutUpTiles(d, gridSize) {}
};

}  // namespace vx
