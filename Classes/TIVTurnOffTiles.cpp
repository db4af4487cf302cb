#include "TIVTurnOffTiles.h"

vx::TurnOffTiles* TIVTurnOffTiles::applyTurnOffTiles(float duration, int columns, int rows) {
    return vx::TurnOffTiles::create(duration, vx::Size(float(columns), float(rows)));
}
