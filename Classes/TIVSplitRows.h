#pragma once
// Action factory: rows sliding out alternately.
#include "engine/actions/grid/SplitRows.h"

class TIVSplitRows {
  public:
    static vx::SplitRows* applySplitRows(float duration, unsigned int rows);
};
