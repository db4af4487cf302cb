#include "TIVMenuPanel.h"

#include "TIVArray.h"
#include "TIVButtonImage.h"
#include "TIVMenuRules.h"

TIVMenuPanel::~TIVMenuPanel() = default;

TIVMenuPanel* TIVMenuPanel::create() {
    return TIVMakeMenu<TIVMenuPanel>(nullptr);
}

TIVMenuPanel* TIVMenuPanel::create(TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVMenuPanel* menu = TIVMakeMenuFromList<TIVMenuPanel>(item, args);
    va_end(args);
    return menu;
}

TIVMenuPanel* TIVMenuPanel::createWithItems(TIVButtonImage* item, va_list list) {
    return TIVMakeMenuFromList<TIVMenuPanel>(item, list);
}

TIVMenuPanel* TIVMenuPanel::createWithArray(TIVArray* items) {
    return TIVMakeMenu<TIVMenuPanel>(items);
}

TIVMenuPanel* TIVMenuPanel::btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVMenuPanel* menu = TIVMakeMenuFromList<TIVMenuPanel>(item, args);
    va_end(args);
    return TIVPlaceMenu(menu, parent, x, y);
}

void TIVMenuPanel::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    TIVRegisterSharingTouches(this);
}
