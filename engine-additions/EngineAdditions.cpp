/*
 * Points the engine's scene, director and menu hooks at the game's handlers, or clears them again.
 * Both functions overwrite the same settings, so repeating either changes nothing more; removal
 * does not undo anchors or scales already applied.
 */
#include "engine-additions/EngineAdditions.h"

#include "engine-additions/SceneAnchoring.h"
#include "engine-additions/SceneViewScale.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

void installEngineAdditions() {
    vx::Scene::setConstructionHook(&SceneAnchoring::anchor);
    vx::Director::instance().setReplaceHook(&SceneViewScale::onSceneChange);
    vx::Director::instance().setPushHook(&SceneViewScale::onSceneChange);
    vx::Menu::setActivationPolicy(vx::MenuActivation::OnTouchBegan);
}

void removeEngineAdditions() {
    vx::Scene::setConstructionHook(nullptr);
    vx::Director::instance().setReplaceHook(nullptr);
    vx::Director::instance().setPushHook(nullptr);
    vx::Menu::setActivationPolicy(vx::MenuActivation::OnTouchEnded);
}
