/*
 * Passes duration and row count unchanged to the engine's row split.
 */
#include "TIVSplitRows.h"

vx::SplitRows* TIVSplitRows::applySplitRows(float duration, unsigned int rows) {
    return vx::SplitRows::create(duration, rows);
}
