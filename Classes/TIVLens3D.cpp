/*
 * Packs columns and rows into a grid size and x, y into the lens centre.
 */
#include "TIVLens3D.h"

vx::Lens3D* TIVLens3D::applyLens3D(float duration, int columns, int rows, float x, float y, float radius) {
    return vx::Lens3D::create(duration, vx::GridSize(columns, rows), vx::Vec2(x, y), radius);
}
