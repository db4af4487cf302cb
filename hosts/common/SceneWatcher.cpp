/*
 * Polls the Director for a change of running scene and reports the game class found in the new
 * one. The last scene seen is held between calls and compared by pointer.
 */
#include "hosts/common/SceneWatcher.h"

#include "engine/director/Director.h"
#include "engine/transitions/TransitionScene.h"
#include "hosts/common/GameClassName.h"

namespace vx::host {

std::string SceneWatcher::gameClassOfScene(const Scene* scene) {
    if (!scene) return "";
    std::string own = gameClassName(typeid(*scene));
    if (!own.empty()) return own;
    // Only direct children are searched, in child order.
    for (const Node* child : scene->getChildren()) {
        std::string cls = gameClassName(typeid(*child));
        if (!cls.empty()) return cls;
    }
    return "";
}

std::optional<std::string> SceneWatcher::poll() {
    Scene* running = Director::instance().getRunningScene();
    if (running == seen_.get()) return std::nullopt;
    // Returns before `seen_` is updated, so the scene that follows the transition still counts as
    // new.
    if (running && dynamic_cast<TransitionScene*>(running)) return std::nullopt;
    seen_ = running;
    if (!running) return std::nullopt;
    return gameClassOfScene(running);
}

}  // namespace vx::host
