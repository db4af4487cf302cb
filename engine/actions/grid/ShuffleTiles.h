#pragma once
// Slides every tile to another tile's place: the places are a permutation drawn when the
// effect starts from a generator seeded with `seed` (the same seed, the same shuffle); at time t
// a tile has gone the fraction t of its way.
#include <vector>

#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class ShuffleTiles : public TiledGrid3DAction {
  public:
    static ShuffleTiles* create(float d, GridSize gridSize, unsigned seed);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ShuffleTiles* clone() const override;

  protected:
    ShuffleTiles(float d, GridSize gridSize, unsigned seed) : TiledGrid3DAction(d, gridSize), seed_(seed) {}
    unsigned seed_;
    std::vector<int> order_;  // order_[tile] = the place it goes to
};

}  // namespace vx
