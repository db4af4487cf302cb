/*
 * Hands out the engine's plain base action through one static call.
 */
#include "TIVAction.h"

vx::Action* TIVAction::create() {
    return vx::Action::create();
}
