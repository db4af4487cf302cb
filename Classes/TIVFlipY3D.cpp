/*
 * Forwards the duration in seconds; the caller picks no grid size.
 */
#include "TIVFlipY3D.h"

vx::FlipY3D* TIVFlipY3D::applyFlipY3D(float duration) {
    return vx::FlipY3D::create(duration);
}
