#pragma once
// Action factory: a 3D flip about the vertical axis.
#include "engine/actions/grid/FlipX3D.h"

class TIVFlipX3D {
  public:
    static vx::FlipX3D* applyFlipX3D(float duration);
};
