#include "TIVMoveMenu.h"

#include "TIVArray.h"
#include "TIVButtonImage.h"
#include "TIVMenuRules.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

static const char* const kSource = "jni/../../Classes/TIVMoveMenu";

TIVMoveMenu::~TIVMoveMenu() = default;

TIVMoveMenu* TIVMoveMenu::create() {
    return TIVMakeMenu<TIVMoveMenu>(nullptr);
}

TIVMoveMenu* TIVMoveMenu::create(TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVMoveMenu* menu = TIVMakeMenuFromList<TIVMoveMenu>(item, args);
    va_end(args);
    return menu;
}

TIVMoveMenu* TIVMoveMenu::createWithItems(TIVButtonImage* item, va_list list) {
    return TIVMakeMenuFromList<TIVMoveMenu>(item, list);
}

TIVMoveMenu* TIVMoveMenu::createWithArray(TIVArray* items) {
    return TIVMakeMenu<TIVMoveMenu>(items);
}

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
    touchPriority_ = 0;
    swallowsTouches_ = false;
    TIVRegisterSharingTouches(this);
}

bool TIVMoveMenu::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    if (m_eState != vx::kMenuStateWaiting || !isVisible() || !isEnabled() || !allAncestorsVisible())
        return false;
    vx::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_eState = vx::kMenuStateTracking;
    m_pSelectedItem = item;
    item->selected();
    TIVActivateItem(this, item);
    return true;
}

void TIVMoveMenu::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchMoved", __LINE__,
                              "[Menu ccTouchMoved] -- invalid state");
    vx::MenuItem* current = itemForTouch(touch);
    if (current == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = current;
    if (current) current->selected();
}

void TIVMoveMenu::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchEnded", __LINE__,
                              "[Menu ccTouchEnded] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}

void TIVMoveMenu::ccTouchCancelled(vx::Touch*, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchCancelled", __LINE__,
                              "[Menu ccTouchCancelled] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}
