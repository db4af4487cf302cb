#include "MenuPanel.h"

static const char* const kSource = "jni/../../Classes/MenuPanel";

MenuPanel::~MenuPanel() = default;

void MenuPanel::registerWithTouchDispatcher() {
    shareTouches();
}

// The general handlers report a wrong state themselves, in the engine's words; the report here
// replaces theirs, so they run as if tracking and then leave the state as they would have.
void MenuPanel::ccTouchMoved(vx::Touch* touch, vx::Event* event) {
    const vx::MenuState state = m_eState;
    reportUnlessTracking(kSource, "ccTouchMoved");
    m_eState = vx::kMenuStateTracking;
    vx::Menu::ccTouchMoved(touch, event);
    m_eState = state;
}

void MenuPanel::ccTouchEnded(vx::Touch* touch, vx::Event* event) {
    reportUnlessTracking(kSource, "ccTouchEnded");
    m_eState = vx::kMenuStateTracking;
    vx::Menu::ccTouchEnded(touch, event);
}

void MenuPanel::ccTouchCancelled(vx::Touch* touch, vx::Event* event) {
    reportUnlessTracking(kSource, "ccTouchCancelled");
    m_eState = vx::kMenuStateTracking;
    vx::Menu::ccTouchCancelled(touch, event);
}
