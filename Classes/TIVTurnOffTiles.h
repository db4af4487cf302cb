#pragma once
// Action factory: tiles switching off in random order.
#include "engine/actions/grid/TurnOffTiles.h"

class TIVTurnOffTiles {
  public:
    static vx::TurnOffTiles* applyTurnOffTiles(float duration, int columns, int rows);
};
