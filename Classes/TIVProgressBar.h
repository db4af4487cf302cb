#pragma once
// A ready-made horizontal progress bar of one state.
#include <string>

#include "engine/base/Geometry.h"

class TIVProgressTimerMulti;

class TIVProgressBar {
  public:
    // A bar showing `file` for [from, to] at `percent`, at `position`: turned by 180 degrees,
    // growing along x only, midpoint (1, 1). The caller owns it (one reference, not autoreleased).
    static TIVProgressTimerMulti* addProgressBar(const std::string& file, float from, float to, float percent,
                                                 vx::Point position);
};
