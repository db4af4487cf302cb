#include "hosts/common/SceneExits.h"

#include <iterator>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "hosts/common/SceneWatcher.h"

namespace vx::host {

namespace {

constexpr SceneExits::Exit kExits[] = {
    {"SplashActivity", "playImage", "HomeScreen"}, {"HomeScreen", "playButton", "playgame"},
    {"playgame", "dianaImage", "makeovertheam"},   {"playgame", "annaButton", "makeovertheam"},
    {"playgame", "elizaButton", "makeovertheam"},  {"playgame", "lucyButton", "makeovertheam"},
    {"makeovertheam", "nextButton", "Dressup"},
};

const Node* findNamed(const Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (const Node* child : node->getChildren())
        if (const Node* found = findNamed(child, name)) return found;
    return nullptr;
}

bool shown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

const SceneExits::Exit* SceneExits::begin() {
    return std::begin(kExits);
}

const SceneExits::Exit* SceneExits::end() {
    return std::end(kExits);
}

std::string SceneExits::opensAt(const Scene* running, Vec2 designPoint) {
    const std::string scene = SceneWatcher::gameClassOfScene(running);
    for (const Exit& exit : kExits) {
        if (scene != exit.scene) continue;
        const Node* node = findNamed(running, exit.node);
        if (!node || !shown(node)) continue;
        const Size& size = node->getContentSize();
        if (node->nodeToWorldTransform()
                .applyToRect(Rect(0, 0, size.width, size.height))
                .containsPoint(designPoint))
            return exit.opens;
    }
    return "";
}

}  // namespace vx::host
