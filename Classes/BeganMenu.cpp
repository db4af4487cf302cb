#include "BeganMenu.h"

#include "TIVArray.h"
#include "TIVMenuRules.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemImage.h"

static const char* const kSource = "jni/../../Classes/BeganMenu";

BeganMenu::~BeganMenu() = default;

BeganMenu* BeganMenu::create() {
    return TIVMakeMenu<BeganMenu>(nullptr);
}

BeganMenu* BeganMenu::create(vx::MenuItemImage* item, ...) {
    va_list args;
    va_start(args, item);
    BeganMenu* menu = TIVMakeMenuFromList<BeganMenu>(item, args);
    va_end(args);
    return menu;
}

BeganMenu* BeganMenu::createWithItems(vx::MenuItemImage* item, va_list list) {
    return TIVMakeMenuFromList<BeganMenu>(item, list);
}

BeganMenu* BeganMenu::createWithArray(TIVArray* items) {
    return TIVMakeMenu<BeganMenu>(items);
}

BeganMenu* BeganMenu::btnAdd(vx::Node* parent, float x, float y, vx::MenuItemImage* item, ...) {
    va_list args;
    va_start(args, item);
    BeganMenu* menu = TIVMakeMenuFromList<BeganMenu>(item, args);
    va_end(args);
    return TIVPlaceMenu(menu, parent, x, y);
}

void BeganMenu::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    TIVRegisterSharingTouches(this);
}

bool BeganMenu::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    lastPoint_ = touch->getLocation();
    beganX_ = lastPoint_.x;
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

void BeganMenu::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    lastPoint_ = touch->getLocation();
    movedX_ = lastPoint_.x;
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchMoved", __LINE__,
                              "[Menu ccTouchMoved] -- invalid state");
    vx::MenuItem* current = itemForTouch(touch);
    if (current == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = current;
    if (current) current->selected();
}

void BeganMenu::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    endedPoint_ = touch->getLocation();
    endedX_ = endedPoint_.x;
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchEnded", __LINE__,
                              "[Menu ccTouchEnded] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}

void BeganMenu::ccTouchCancelled(vx::Touch*, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchCancelled", __LINE__,
                              "[Menu ccTouchCancelled] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}
