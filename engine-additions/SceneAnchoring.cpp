/*
 * Picks a scene's anchor from the stored setting at each call; a missing setting counts as false.
 */
#include "engine-additions/SceneAnchoring.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"

void SceneAnchoring::anchor(vx::Scene* scene) {
    if (!scene) return;
    const bool pinnedToTop = vx::KeyValueStore::instance().getBoolForKey("Ad_Gravity_Bottom", false);
    scene->setAnchorPoint(pinnedToTop ? vx::Vec2(0.5f, 1.0f) : vx::Vec2(0.5f, 0.0f));
}
