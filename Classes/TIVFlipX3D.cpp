/*
 * Takes only a duration; no grid size is passed from here.
 */
#include "TIVFlipX3D.h"

vx::FlipX3D* TIVFlipX3D::applyFlipX3D(float duration) {
    return vx::FlipX3D::create(duration);
}
