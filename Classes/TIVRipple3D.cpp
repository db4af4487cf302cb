/*
 * Packs the grid counts into a GridSize and the centre into a Vec2 for the engine's ripple action.
 */
#include "TIVRipple3D.h"

vx::Ripple3D* TIVRipple3D::applyRipple3D(float duration, int columns, int rows, float x, float y,
                                         float radius, unsigned int waves, float amplitude) {
    return vx::Ripple3D::create(duration, vx::GridSize(columns, rows), vx::Vec2(x, y), radius, waves,
                                amplitude);
}
