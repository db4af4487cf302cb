#pragma once
// Splits the picture into `rows` rows that slide out sideways, alternately to the right (even
// rows, from the bottom) and to the left: at time t a row has gone t times the width.
#include "engine/actions/grid/TiledGrid3DAction.h"

namespace vx {

class SplitRows : public TiledGrid3DAction {
  public:
    static SplitRows* create(float d, unsigned rows);
    void update(float t) override;
    SplitRows* clone() const override;

  protected:
    SplitRows(float d, unsigned rows) : TiledGrid3DAction(d, GridSize(1, int(rows))), rows_(rows) {}
    unsigned rows_;
};

}  // namespace vx
