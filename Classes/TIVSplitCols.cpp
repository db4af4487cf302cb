/*
 * Passes duration and column count unchanged to the engine's column split.
 */
#include "TIVSplitCols.h"

vx::SplitCols* TIVSplitCols::applySplitCols(float duration, unsigned int columns) {
    return vx::SplitCols::create(duration, columns);
}
