#pragma once
// Switches the tiles off one by one in a random order drawn when the effect starts: by time t
// the first floor(t * tiles) of that order are off (collapsed to nothing), the rest on. The order
// comes from the engine's Random, or from a generator seeded with `seed` when one is given.
#include <vector>

#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class TurnOffTiles : public TiledGrid3DAction {
  public:
    static TurnOffTiles* create(float d, GridSize gridSize);
    static TurnOffTiles* create(float d, GridSize gridSize, unsigned seed);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TurnOffTiles* clone() const override;

  protected:
    TurnOffTiles(float d, GridSize gridSize, unsigned seed) : TiledGrid3DAction(d, gridSize), seed_(seed) {}
    unsigned seed_;
    bool seeded_ = false;
    std::vector<int> order_;  // tiles in switching-off order
};

}  // namespace vx
