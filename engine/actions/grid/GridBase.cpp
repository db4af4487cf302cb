/*
 * Holds the cell layout and the renderer's retained object for both kinds of grid.
 */
#include "engine/actions/grid/GridBase.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace vx {

namespace {
GridSize sane(GridSize s) {
    if (s.cols >= 1 && s.rows >= 1) return s;
    logWarn("Grid: size %d x %d raised to at least 1 x 1", s.cols, s.rows);
    return {std::max(1, s.cols), std::max(1, s.rows)};
}
}  // namespace

// The size is corrected before step_ is computed, so the divisions never see zero: 0 x 5 becomes 1
// x 5, and a 4 x 2 grid over 200 x 100 has steps of 50 x 50.
GridBase::GridBase(GridSize size, Size area) : gridSize_(sane(size)), areaSize_(area) {
    step_ = Vec2(area.width / float(gridSize_.cols), area.height / float(gridSize_.rows));
}

GridBase::~GridBase() {
    safeRelease(renderData_);
}

void GridBase::setRenderData(Ref* data) {
    if (data == renderData_) return;
    if (data) data->retain();
    safeRelease(renderData_);
    renderData_ = data;
}

}  // namespace vx
