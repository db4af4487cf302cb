#include "MenuPanel.h"

static const char* const kSource = "jni/../../Classes/MenuPanel";

MenuPanel::~MenuPanel() = default;

void MenuPanel::registerWithTouchDispatcher() {
    shareTouches();
}

// The general handlers' steps, with this class's own report of a wrong state in place of theirs.
void MenuPanel::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    reportUnlessTracking(kSource, "ccTouchMoved");
    followTouch(touch);
}

void MenuPanel::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    reportUnlessTracking(kSource, "ccTouchEnded");
    finishTouch(touch);
}

void MenuPanel::ccTouchCancelled(vx::Touch*, vx::Event*) {
    reportUnlessTracking(kSource, "ccTouchCancelled");
    releaseTouch();
}
