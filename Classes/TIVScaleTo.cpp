/*
 * Passes one target scale, or separate x and y targets, to the engine's absolute scale action.
 */
#include "TIVScaleTo.h"

vx::ScaleTo* TIVScaleTo::applyScale(float duration, float scale) {
    return vx::ScaleTo::create(duration, scale);
}
vx::ScaleTo* TIVScaleTo::applyScale(float duration, float scaleX, float scaleY) {
    return vx::ScaleTo::create(duration, scaleX, scaleY);
}
