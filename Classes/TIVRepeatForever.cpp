/*
 * Wraps the action in the engine's endless repeat, which takes no count.
 */
#include "TIVRepeatForever.h"

vx::RepeatForever* TIVRepeatForever::applyRepeatForever(vx::ActionInterval* action) {
    return vx::RepeatForever::create(action);
}
