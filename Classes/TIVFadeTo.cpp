/*
 * Opacity is already a byte, 0 to 255, so needs no conversion.
 */
#include "TIVFadeTo.h"

vx::FadeTo* TIVFadeTo::applyFade(float duration, unsigned char opacity) {
    return vx::FadeTo::create(duration, opacity);
}
