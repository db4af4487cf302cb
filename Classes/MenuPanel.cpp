#include "MenuPanel.h"

#include "TIVMenuRules.h"
#include "engine/base/Array.h"
#include "engine/scene/MenuItem.h"

static const char* const kSource = "jni/../../Classes/MenuPanel";

MenuPanel::~MenuPanel() = default;

MenuPanel* MenuPanel::create() {
    return TIVMakeMenu<MenuPanel>(nullptr);
}

MenuPanel* MenuPanel::create(vx::MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    MenuPanel* menu = TIVMakeMenuFromList<MenuPanel>(item, args);
    va_end(args);
    return menu;
}

MenuPanel* MenuPanel::createWithItems(vx::MenuItem* item, va_list list) {
    return TIVMakeMenuFromList<MenuPanel>(item, list);
}

MenuPanel* MenuPanel::createWithArray(vx::Array* items) {
    return TIVMakeMenu<MenuPanel>(items);
}

void MenuPanel::registerWithTouchDispatcher() {
    touchPriority_ = 0;
    swallowsTouches_ = false;
    TIVRegisterSharingTouches(this);
}

// The general handlers report a wrong state themselves, in the engine's words; the report here
// replaces theirs, so they run as if tracking and then leave the state as they would have.
void MenuPanel::ccTouchMoved(vx::Touch* touch, vx::Event* event) {
    const vx::MenuState state = m_eState;
    TIVReportInvalidMenuState(state, kSource, "ccTouchMoved", __LINE__,
                              "[Menu ccTouchMoved] -- invalid state");
    m_eState = vx::kMenuStateTracking;
    vx::Menu::ccTouchMoved(touch, event);
    m_eState = state;
}

void MenuPanel::ccTouchEnded(vx::Touch* touch, vx::Event* event) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchEnded", __LINE__,
                              "[Menu ccTouchEnded] -- invalid state");
    m_eState = vx::kMenuStateTracking;
    vx::Menu::ccTouchEnded(touch, event);
}

void MenuPanel::ccTouchCancelled(vx::Touch* touch, vx::Event* event) {
    TIVReportInvalidMenuState(m_eState, kSource, "ccTouchCancelled", __LINE__,
                              "[Menu ccTouchCancelled] -- invalid state");
    m_eState = vx::kMenuStateTracking;
    vx::Menu::ccTouchCancelled(touch, event);
}
