/*
 * Passes each touch to the inherited recording and firing helpers: began, moved and ended are
 * recorded before they are handled, while a cancel goes straight to endTouch, without being
 * recorded.
 */
#include "BeganMenu.h"

static const char* const kSource = "jni/../../Classes/BeganMenu";

BeganMenu::~BeganMenu() = default;

void BeganMenu::registerWithTouchDispatcher() {
    shareTouches();
}

bool BeganMenu::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    recordBegan(touch);
    return claimAndFire(touch);
}

void BeganMenu::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    recordMoved(touch);
    trackMove(touch, kSource);
}

void BeganMenu::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    recordEnded(touch);
    endTouch(kSource, "ccTouchEnded");
}

void BeganMenu::ccTouchCancelled(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchCancelled");
}
