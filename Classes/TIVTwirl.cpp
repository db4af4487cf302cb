/*
 * Builds the twirl action, joining x and y into its centre point.
 */
#include "TIVTwirl.h"

vx::Twirl* TIVTwirl::applyTwirl(float duration, int columns, int rows, float x, float y, unsigned int twirls,
                                float amplitude) {
    return vx::Twirl::create(duration, vx::GridSize(columns, rows), vx::Vec2(x, y), twirls, amplitude);
}
