#pragma once
// The number of grid cells across (columns) and up (rows).
namespace vx {

struct GridSize {
    int cols = 1, rows = 1;
    constexpr GridSize() = default;
    constexpr GridSize(int c, int r) : cols(c), rows(r) {}
    bool operator==(const GridSize& o) const { return cols == o.cols && rows == o.rows; }
    bool operator!=(const GridSize& o) const { return !(*this == o); }
};

}  // namespace vx
