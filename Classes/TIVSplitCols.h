#pragma once
// Action factory: columns sliding out alternately.
#include "engine/actions/grid/SplitCols.h"

class TIVSplitCols {
  public:
    static vx::SplitCols* applySplitCols(float duration, unsigned int columns);
};
