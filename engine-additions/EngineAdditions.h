#pragma once
// The game's changes to the engine's standard scene and menu behaviour, made through the
// engine's hooks:
//  - every scene object (transition scenes too) is anchored, once built, at its top centre when
//    the setting "Ad_Gravity_Bottom" is true and at its bottom centre otherwise, so the host's
//    vertical view scale pins the picture to that edge;
//  - a replace or push stops the actions of the scene that was running and puts it back to
//    vertical scale 1, then shows the incoming scene at the stored "Scale_Ratio" at once;
//  - every menu fires the touched item when the touch begins; release only clears its pressed look.

// Installs all three. Idempotent. Hosts start the game through nativeInit, which calls it.
void installEngineAdditions();
// Restores the engine's standard behaviour (tests that need the plain engine).
void removeEngineAdditions();
