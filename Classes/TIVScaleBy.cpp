/*
 * Passes one factor, or separate x and y factors, to the engine's relative scale action.
 */
#include "TIVScaleBy.h"

vx::ScaleBy* TIVScaleBy::applyScale(float duration, float scale) {
    return vx::ScaleBy::create(duration, scale);
}
vx::ScaleBy* TIVScaleBy::applyScale(float duration, float scaleX, float scaleY) {
    return vx::ScaleBy::create(duration, scaleX, scaleY);
}
