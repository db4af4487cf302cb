#pragma once
// Breaks the tiles apart once: on the first update each tile corner gets a random offset in
// [-range, range] (whole points; z too with shakeZ) and keeps it for the rest of the effect.
// Draws from the engine's Random.
#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class ShatteredTiles3D : public TiledGrid3DAction {
  public:
    static ShatteredTiles3D* create(float d, GridSize gridSize, int range, bool shakeZ);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ShatteredTiles3D* clone() const override;

  protected:
    ShatteredTiles3D(float d, GridSize gridSize, int range, bool shakeZ)
        : TiledGrid3DAction(d, gridSize), range_(range), shakeZ_(shakeZ) {}
    int range_;
    bool shakeZ_;
    bool shattered_ = false;
};

}  // namespace vx
