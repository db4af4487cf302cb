/*
 * Takes just a duration in seconds and forwards it without checks.
 */
#include "TIVFadeOut.h"

vx::FadeOut* TIVFadeOut::applyFadeOut(float duration) {
    return vx::FadeOut::create(duration);
}
