/*
 * Packs x and y into the offset vector of an engine move.
 */
#include "TIVMoveBy.h"

vx::MoveBy* TIVMoveBy::applyMove(float duration, float x, float y) {
    return vx::MoveBy::create(duration, vx::Vec2(x, y));
}
