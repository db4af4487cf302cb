/*
 * Packs x and y into the target position of an engine move.
 */
#include "TIVMoveTo.h"

vx::MoveTo* TIVMoveTo::applyMove(float duration, float x, float y) {
    return vx::MoveTo::create(duration, vx::Vec2(x, y));
}
