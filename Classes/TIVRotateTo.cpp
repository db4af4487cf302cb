/*
 * Builds a relative vx::RotateBy, so two turns of 180 add up to 360.
 */
#include "TIVRotateTo.h"

vx::RotateBy* TIVRotateTo::applyRotate(float duration, float angle) {
    return vx::RotateBy::create(duration, angle);
}
