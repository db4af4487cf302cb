/*
 * Only the duration is chosen here; the engine fixes the target.
 */
#include "TIVFadeIn.h"

vx::FadeIn* TIVFadeIn::applyFadeIn(float duration) {
    return vx::FadeIn::create(duration);
}
