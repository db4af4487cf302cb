/*
 * Packs x and y into the target position and forwards the rest unchanged.
 */
#include "TIVJumpTo.h"

vx::JumpTo* TIVJumpTo::applyJump(float duration, float x, float y, float height, int jumps) {
    return vx::JumpTo::create(duration, vx::Vec2(x, y), height, jumps);
}
