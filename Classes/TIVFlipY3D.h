#pragma once
// Action factory: a 3D flip about the horizontal axis.
#include "engine/actions/grid/FlipY3D.h"

class TIVFlipY3D {
  public:
    static vx::FlipY3D* applyFlipY3D(float duration);
};
