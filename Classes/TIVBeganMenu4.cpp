#include "TIVBeganMenu4.h"

#include "TIVArray.h"
#include "TIVButtonImage.h"
#include "TIVMenuRules.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

static const char* const kSource = "jni/../../Classes/TIVBeganMenu4";

TIVBeganMenu4::~TIVBeganMenu4() = default;

TIVBeganMenu4* TIVBeganMenu4::create() {
    return TIVMakeMenu<TIVBeganMenu4>(nullptr);
}

TIVBeganMenu4* TIVBeganMenu4::create(vx::MenuItemImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVBeganMenu4* menu = TIVMakeMenuFromList<TIVBeganMenu4>(item, args);
    va_end(args);
    return menu;
}

TIVBeganMenu4* TIVBeganMenu4::createWithItems(vx::MenuItemImage* item, va_list list) {
    return TIVMakeMenuFromList<TIVBeganMenu4>(item, list);
}

TIVBeganMenu4* TIVBeganMenu4::createWithArray(TIVArray* items) {
    return TIVMakeMenu<TIVBeganMenu4>(items);
}

TIVBeganMenu4* TIVBeganMenu4::btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...) {
    va_list args;
    va_start(args, item);
    TIVBeganMenu4* menu = TIVMakeMenuFromList<TIVBeganMenu4>(item, args);
    va_end(args);
    return TIVPlaceMenu(menu, parent, x, y);
}

void TIVBeganMenu4::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    TIVRegisterSharingTouches(this);
}

bool TIVBeganMenu4::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    lastPoint_ = touch->getLocation();
    beganX_ = lastPoint_.x;
    if (m_eState != vx::kMenuStateWaiting || !isVisible() || !isEnabled() || !allAncestorsVisible())
        return false;
    vx::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_eState = vx::kMenuStateTracking;
    m_pSelectedItem = item;
    item->selected();
    return true;
}

void TIVBeganMenu4::ccTouchMoved(vx::Touch* touch, vx::Event*) {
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

void TIVBeganMenu4::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    endedPoint_ = touch->getLocation();
    endedX_ = endedPoint_.x;
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchEnded", __LINE__,
                              "[Menu ccTouchEnded] -- invalid state");
    m_eState = vx::kMenuStateWaiting;
    vx::MenuItem* item = m_pSelectedItem;
    if (!item) return;
    item->unselected();
    if (TIVIsTap(beganX_, movedX_, endedX_, 8.0f)) TIVActivateItem(this, item);
}

void TIVBeganMenu4::ccTouchCancelled(vx::Touch*, vx::Event*) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchCancelled", __LINE__,
                              "[Menu ccTouchCancelled] -- invalid state");
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = vx::kMenuStateWaiting;
}
