#include "TIVBeganMenu3.h"

#include "GameGlobals.h"
#include "TIVArray.h"
#include "TIVButtonImage.h"
#include "TIVMenuRules.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

static const char* const kSource = "jni/../../Classes/TIVBeganMenu3";

TIVBeganMenu3::~TIVBeganMenu3() = default;

TIVBeganMenu3* TIVBeganMenu3::create() {
    return TIVMakeMenu<TIVBeganMenu3>(nullptr);
}

TIVBeganMenu3* TIVBeganMenu3::create(TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVBeganMenu3* menu = TIVMakeMenuFromList<TIVBeganMenu3>(item, args);
    va_end(args);
    return menu;
}

TIVBeganMenu3* TIVBeganMenu3::createWithItems(TIVButtonImage* item, va_list list) {
    return TIVMakeMenuFromList<TIVBeganMenu3>(item, list);
}

TIVBeganMenu3* TIVBeganMenu3::createWithArray(TIVArray* items) {
    return TIVMakeMenu<TIVBeganMenu3>(items);
}

TIVBeganMenu3* TIVBeganMenu3::btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVBeganMenu3* menu = TIVMakeMenuFromList<TIVBeganMenu3>(item, args);
    va_end(args);
    return TIVPlaceMenu(menu, parent, x, y);
}

void TIVBeganMenu3::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    TIVRegisterSharingTouches(this);
}

bool TIVBeganMenu3::ccTouchBegan(vx::Touch* touch, vx::Event*) {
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

void TIVBeganMenu3::ccTouchMoved(vx::Touch* touch, vx::Event*) {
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

void TIVBeganMenu3::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    endedPoint_ = touch->getLocation();
    endedX_ = endedPoint_.x;
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchEnded", __LINE__,
                              "[Menu ccTouchEnded] -- invalid state");
    if (m_pSelectedItem) {
        m_pSelectedItem->unselected();
        if (TIVIsTap(beganX_, movedX_, endedX_, 10.0f)) scroll_item_tapped = 1;
    }
    m_eState = vx::kMenuStateWaiting;
}

void TIVBeganMenu3::ccTouchCancelled(vx::Touch*, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchCancelled", __LINE__,
                              "[Menu ccTouchCancelled] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}
