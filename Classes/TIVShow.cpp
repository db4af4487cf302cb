/*
 * Returns the engine's show action, which takes no duration or settings.
 */
#include "TIVShow.h"

vx::Show* TIVShow::create() {
    return vx::Show::create();
}
