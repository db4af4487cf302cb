/*
 * Claims an item when the finger lands and holds its action back until release, when the recorded
 * points decide whether it fires.
 */
#include "TIVBeganMenu4.h"

static const char* const kSource = "jni/../../Classes/TIVBeganMenu4";

TIVBeganMenu4::~TIVBeganMenu4() = default;

void TIVBeganMenu4::registerWithTouchDispatcher() {
    shareTouches();
}

bool TIVBeganMenu4::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    recordBegan(touch);
    return claimTouch(touch) != nullptr;
}

void TIVBeganMenu4::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    recordMoved(touch);
    trackMove(touch, kSource);
}

void TIVBeganMenu4::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    recordEnded(touch);
    // The touch is ended for drags as well; a null item means there is nothing to fire.
    vx::MenuItem* item = endTouch(kSource, "ccTouchEnded");
    if (item && endedAsTap(8.0f)) activateItem(item);
}

void TIVBeganMenu4::ccTouchCancelled(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchCancelled");
}
