#include "TIVBeganMenu.h"

#include "TIVArray.h"
#include "TIVButtonImage.h"
#include "TIVMenuRules.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

static const char* const kSource = "jni/../../Classes/TIVBeganMenu";

TIVBeganMenu::~TIVBeganMenu() = default;

TIVBeganMenu* TIVBeganMenu::create() {
    return TIVMakeMenu<TIVBeganMenu>(nullptr);
}

TIVBeganMenu* TIVBeganMenu::create(TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVBeganMenu* menu = TIVMakeMenuFromList<TIVBeganMenu>(item, args);
    va_end(args);
    return menu;
}

TIVBeganMenu* TIVBeganMenu::createWithItems(TIVButtonImage* item, va_list list) {
    return TIVMakeMenuFromList<TIVBeganMenu>(item, list);
}

TIVBeganMenu* TIVBeganMenu::createWithArray(TIVArray* items) {
    return TIVMakeMenu<TIVBeganMenu>(items);
}

TIVBeganMenu* TIVBeganMenu::btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVBeganMenu* menu = TIVMakeMenuFromList<TIVBeganMenu>(item, args);
    va_end(args);
    return TIVPlaceMenu(menu, parent, x, y);
}

void TIVBeganMenu::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    TIVRegisterSharingTouches(this);
}

bool TIVBeganMenu::ccTouchBegan(vx::Touch* touch, vx::Event*) {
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

void TIVBeganMenu::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchMoved", __LINE__,
                              "[Menu ccTouchMoved] -- invalid state");
    vx::MenuItem* current = itemForTouch(touch);
    if (current == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = current;
    if (current) current->selected();
}

void TIVBeganMenu::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchEnded", __LINE__,
                              "[Menu ccTouchEnded] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}

void TIVBeganMenu::ccTouchCancelled(vx::Touch*, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchCancelled", __LINE__,
                              "[Menu ccTouchCancelled] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}
