/*
 * Takes no parameters, since the engine action needs no duration or target.
 */
#include "TIVHide.h"

vx::Hide* TIVHide::create() {
    return vx::Hide::create();
}
