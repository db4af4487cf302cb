#pragma once
// Splits the picture into `cols` columns that slide out vertically, alternately up (even columns,
// from the left) and down: at time t a column has gone t times the height.
#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class SplitCols : public TiledGrid3DAction {
  public:
    static SplitCols* create(float d, unsigned cols);
    void update(float t) override;
    SplitCols* clone() const override;

  protected:
    SplitCols(float d, unsigned cols) : TiledGrid3DAction(d, GridSize(int(cols), 1)), cols_(cols) {}
    unsigned cols_;
};

}  // namespace vx
