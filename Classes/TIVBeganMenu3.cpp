/*
 * Records a touch's began, moved and ended points before acting on them, so the tap test has both
 * ends of the touch.
 */
#include "TIVBeganMenu3.h"

#include "GameGlobals.h"

static const char* const kSource = "jni/../../Classes/TIVBeganMenu3";

TIVBeganMenu3::~TIVBeganMenu3() = default;

void TIVBeganMenu3::registerWithTouchDispatcher() {
    shareTouches();
}

bool TIVBeganMenu3::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    recordBegan(touch);
    return claimAndFire(touch);
}

void TIVBeganMenu3::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    recordMoved(touch);
    trackMove(touch, kSource);
}

void TIVBeganMenu3::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    recordEnded(touch);
    // endTouch stands first in the condition because it must run for drags too. This class never
    // sets the flag back to 0.
    if (endTouch(kSource, "ccTouchEnded") && endedAsTap(10.0f)) scroll_item_tapped = 1;
}

void TIVBeganMenu3::ccTouchCancelled(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchCancelled");
}
