/*
 * Packs x and y into one offset vector and forwards the rest unchanged.
 */
#include "TIVJumpBy.h"

vx::JumpBy* TIVJumpBy::applyJump(float duration, float x, float y, float height, int jumps) {
    return vx::JumpBy::create(duration, vx::Vec2(x, y), height, jumps);
}
