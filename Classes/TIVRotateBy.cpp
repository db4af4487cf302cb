/*
 * Passes duration and angle unchanged to the engine's relative rotation.
 */
#include "TIVRotateBy.h"

vx::RotateBy* TIVRotateBy::applyRotate(float duration, float angle) {
    return vx::RotateBy::create(duration, angle);
}
