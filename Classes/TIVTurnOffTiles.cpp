/*
 * Builds the tile action, packing columns and rows into one grid size.
 */
#include "TIVTurnOffTiles.h"

vx::TurnOffTiles* TIVTurnOffTiles::applyTurnOffTiles(float duration, int columns, int rows) {
    return vx::TurnOffTiles::create(duration, vx::GridSize(columns, rows));
}
