#pragma once
// A continuous mesh: (cols+1) * (rows+1) vertices, vertex (x, y) originally at (x * step.x,
// y * step.y, 0). vertices() is laid out row by row: index = y * (cols + 1) + x.
#include <vector>

#include "engine/actions/grid/GridBase.h"
#include "engine/actions/grid/Vec3.h"

namespace vx {

class Grid3D : public GridBase {
  public:
    // Autoreleased. A size below 1 x 1 is raised to 1 (with a log line).
    static Grid3D* create(GridSize size, Size area);

    // Out-of-range coordinates read as (0, 0, 0) and are ignored on write.
    Vec3 vertex(int x, int y) const;
    Vec3 originalVertex(int x, int y) const;
    void setVertex(int x, int y, const Vec3& v);

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& originalVertices() const { return original_; }

    void reset() override;

  private:
    Grid3D(GridSize size, Size area);
    bool inside(int x, int y) const;
    size_t index(int x, int y) const { return size_t(y) * size_t(gridSize_.cols + 1) + size_t(x); }

    std::vector<Vec3> vertices_;
    std::vector<Vec3> original_;
};

}  // namespace vx
