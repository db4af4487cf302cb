/*
 * Wires the engine's touch callbacks to inherited helpers: the touch is claimed and its item fired
 * on the way down, while later events only track or end it. kSource tells the helpers which menu
 * called.
 */
#include "TIVBeganMenu.h"

static const char* const kSource = "jni/../../Classes/TIVBeganMenu";

TIVBeganMenu::~TIVBeganMenu() = default;

void TIVBeganMenu::registerWithTouchDispatcher() {
    shareTouches();
}

bool TIVBeganMenu::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    return claimAndFire(touch);
}

void TIVBeganMenu::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    trackMove(touch, kSource);
}

void TIVBeganMenu::ccTouchEnded(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchEnded");
}

void TIVBeganMenu::ccTouchCancelled(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchCancelled");
}
