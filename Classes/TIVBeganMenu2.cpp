#include "TIVBeganMenu2.h"

#include "GameGlobals.h"
#include "engine/director/Director.h"

static const char* const kSource = "jni/../../Classes/TIVBeganMenu2";

TIVBeganMenu2::~TIVBeganMenu2() = default;

void TIVBeganMenu2::registerWithTouchDispatcher() {
    shareTouches();
}

bool TIVBeganMenu2::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    recordBegan(touch);
    vx::MenuItem* stale = getSelectedItem();
    vx::MenuItem* item = claimTouch(touch);
    // An item left pressed by a touch released outside the band lets go of its look now.
    if (item && stale && stale != item) stale->unselected();
    return item != nullptr;
}

void TIVBeganMenu2::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    recordMoved(touch);
    trackMove(touch, kSource);
}

void TIVBeganMenu2::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    recordEnded(touch);
    reportUnlessTracking(kSource, "ccTouchEnded");
    I5_HEIGHT = checkwinsize == 1 ? 44 : 0;
    const float unit = vx::Director::instance().getWinSize().height / 1024.0f;
    const float y = endedPoint_.y;
    if (!(unit * lowerLimit + I5_HEIGHT < y && y < unit * upperLimit + I5_HEIGHT)) {
        // Outside the band the touch only ends: the item keeps its pressed look.
        setState(vx::kMenuStateWaiting);
        return;
    }
    vx::MenuItem* item = releaseTouch();
    if (item && endedAsTap(8.0f)) activateItem(item);
}

void TIVBeganMenu2::ccTouchCancelled(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchCancelled");
}
