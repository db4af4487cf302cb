#pragma once
// Tiles shrink away, starting at the bottom-left corner and sweeping towards the top right. For
// tile (x, y) at time t the kept scale is f = ((x + y) / ((cols + rows) t))^6 (1 at t = 0): f >= 1
// leaves the tile whole, 0 < f < 1 shrinks it about its centre to f of its size, f = 0 turns it
// off. The variants change f (testFunc) and the way a tile shrinks (transformTile).
#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class FadeOutTRTiles : public TiledGrid3DAction {
  public:
    static FadeOutTRTiles* create(float d, GridSize gridSize);

    void update(float t) override;
    FadeOutTRTiles* clone() const override;

    // How much of tile (x, y) is left at time t (>= 1: all of it).
    virtual float testFunc(int x, int y, float t) const;

  protected:
    FadeOutTRTiles(float d, GridSize gridSize) : TiledGrid3DAction(d, gridSize) {}
    virtual void transformTile(int x, int y, float kept);
    void turnOnTile(int x, int y);
    void turnOffTile(int x, int y);
};

}  // namespace vx
