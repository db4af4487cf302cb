#include "TIVBeganMenu2.h"

#include "GameGlobals.h"
#include "TIVArray.h"
#include "TIVButtonImage.h"
#include "TIVMenuRules.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

static const char* const kSource = "jni/../../Classes/TIVBeganMenu2";

TIVBeganMenu2::~TIVBeganMenu2() = default;

TIVBeganMenu2* TIVBeganMenu2::create() {
    return TIVMakeMenu<TIVBeganMenu2>(nullptr);
}

TIVBeganMenu2* TIVBeganMenu2::create(vx::MenuItemImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVBeganMenu2* menu = TIVMakeMenuFromList<TIVBeganMenu2>(item, args);
    va_end(args);
    return menu;
}

TIVBeganMenu2* TIVBeganMenu2::createWithItems(vx::MenuItemImage* item, va_list list) {
    return TIVMakeMenuFromList<TIVBeganMenu2>(item, list);
}

TIVBeganMenu2* TIVBeganMenu2::createWithArray(TIVArray* items) {
    return TIVMakeMenu<TIVBeganMenu2>(items);
}

TIVBeganMenu2* TIVBeganMenu2::btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVBeganMenu2* menu = TIVMakeMenuFromList<TIVBeganMenu2>(item, args);
    va_end(args);
    return TIVPlaceMenu(menu, parent, x, y);
}

void TIVBeganMenu2::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    TIVRegisterSharingTouches(this);
}

bool TIVBeganMenu2::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    lastPoint_ = touch->getLocation();
    beganX_ = lastPoint_.x;
    if (m_eState != vx::kMenuStateWaiting || !isVisible() || !isEnabled() || !allAncestorsVisible())
        return false;
    vx::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    // An item left pressed by a touch released outside the band lets go of its look now.
    if (m_pSelectedItem && m_pSelectedItem != item) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateTracking;
    m_pSelectedItem = item;
    item->selected();
    return true;
}

void TIVBeganMenu2::ccTouchMoved(vx::Touch* touch, vx::Event*) {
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

void TIVBeganMenu2::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    endedPoint_ = touch->getLocation();
    endedX_ = endedPoint_.x;
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchEnded", __LINE__,
                              "[Menu ccTouchEnded] -- invalid state");
    m_eState = vx::kMenuStateWaiting;
    I5_HEIGHT = checkwinsize == 1 ? 44 : 0;
    const float unit = vx::Director::instance().getWinSize().height / 1024.0f;
    const float y = endedPoint_.y;
    if (!(unit * lowerLimit + I5_HEIGHT < y && y < unit * upperLimit + I5_HEIGHT)) return;
    vx::MenuItem* item = m_pSelectedItem;
    if (!item) return;
    item->unselected();
    if (TIVIsTap(beganX_, movedX_, endedX_, 8.0f)) TIVActivateItem(this, item);
}

void TIVBeganMenu2::ccTouchCancelled(vx::Touch*, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchCancelled", __LINE__,
                              "[Menu ccTouchCancelled] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}
