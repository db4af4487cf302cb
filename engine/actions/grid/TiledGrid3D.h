#pragma once
// Separate tiles: cols * rows quads, tile (x, y) originally covering cell (x, y) at z = 0.
// tiles() is laid out row by row: index = y * cols + x.
#include <vector>

#include "engine/actions/grid/GridBase.h"
#include "engine/actions/grid/Quad3.h"

namespace vx {

class TiledGrid3D : public GridBase {
  public:
    // Autoreleased. A size below 1 x 1 is raised to 1 (with a log line).
    static TiledGrid3D* create(GridSize size, Size area);

    // Out-of-range coordinates read as an all-zero quad and are ignored on write.
    Quad3 tile(int x, int y) const;
    Quad3 originalTile(int x, int y) const;
    void setTile(int x, int y, const Quad3& q);

    const std::vector<Quad3>& tiles() const { return tiles_; }
    const std::vector<Quad3>& originalTiles() const { return original_; }

    void reset() override;

  private:
    TiledGrid3D(GridSize size, Size area);
    bool inside(int x, int y) const;
    size_t index(int x, int y) const { return size_t(y) * size_t(gridSize_.cols) + size_t(x); }

    std::vector<Quad3> tiles_;
    std::vector<Quad3> original_;
};

}  // namespace vx
