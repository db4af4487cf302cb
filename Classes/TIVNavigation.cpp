#include "TIVNavigation.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionCatalog.h"

// The catalogue's order is TIVTransition's: a value is an index into it, and one outside it makes
// no transition.
void TIVNavigation::presentView(vx::Scene* scene, TIVTransition transition, float duration) {
    if (!scene) {
        vx::logWarn("TIVNavigation: no scene to show");
        return;
    }
    // The general progress form draws no wipe of its own: the new scene simply replaces the old.
    if (transition == TransitionProgress) {
        vx::Director::instance().replaceScene(scene);
        return;
    }
    if (vx::Scene* shown = vx::TransitionCatalog::create(static_cast<size_t>(transition), duration, scene))
        vx::Director::instance().replaceScene(shown);
}

void TIVNavigation::presentView(vx::Scene* scene) {
    if (!scene) {
        vx::logWarn("TIVNavigation: no scene to show");
        return;
    }
    vx::Director::instance().replaceScene(scene);
}

void TIVNavigation::pushView(vx::Scene* scene) {
    if (!scene) {
        vx::logWarn("TIVNavigation: no scene to push");
        return;
    }
    vx::Director::instance().pushScene(scene);
}

void TIVNavigation::popView() {
    vx::Director::instance().popScene();
}

void TIVNavigation::popToRootView() {
    vx::Director::instance().popToRootScene();
}

void TIVNavigation::end() {
    vx::Director::instance().end();
}

void TIVNavigation::pause() {
    vx::Director::instance().pause();
}

void TIVNavigation::resume() {
    vx::Director::instance().resume();
}
