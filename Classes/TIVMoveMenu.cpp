#include "TIVMoveMenu.h"

static const char* const kSource = "jni/../../Classes/TIVMoveMenu";

TIVMoveMenu::~TIVMoveMenu() = default;

TIVMoveMenu* TIVMoveMenu::btnAdd(TIVButtonImage* item, vx::Node* parent, float x, float y, ...) {
    va_list args;
    // The items follow the position; the float before them is passed as every ABI passes a named
    // float, which is what va_start needs to find them.
    va_start(args, y);
    TIVMoveMenu* menu = TIVMakeMenuFromList<TIVMoveMenu, TIVButtonImage>(item, args);
    va_end(args);
    return TIVPlaceMenu(menu, parent, x, y);
}

void TIVMoveMenu::registerWithTouchDispatcher() {
    shareTouches();
}

bool TIVMoveMenu::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    return claimAndFire(touch);
}

void TIVMoveMenu::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    trackMove(touch, kSource);
}

void TIVMoveMenu::ccTouchEnded(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchEnded");
}

void TIVMoveMenu::ccTouchCancelled(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchCancelled");
}
