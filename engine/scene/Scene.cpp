/*
 * Builds window-sized scene roots, ends their init with the hook kept in the Stage, and counts
 * destroyed scenes.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace vx {

namespace {
// The hook is the Stage's, so it goes with the engine context that holds it.
Scene::ConstructionHook& hookSlot() {
    return Stage::instance().sceneConstructionHook();
}
unsigned long g_scenesGone = 0;
}  // namespace

Scene::~Scene() {
    // A scene deleted by create() after a failed init counts too.
    ++g_scenesGone;
}

unsigned long Scene::scenesGone() {
    return g_scenesGone;
}

Scene* Scene::create() {
    auto* s = new Scene();
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Stage::instance().winSize());
    // Size and anchor are already set when the hook runs, but a subclass's own init code after
    // Scene::init is not. An empty std::function would throw if called.
    if (hookSlot()) hookSlot()(this);
    return true;
}

void Scene::setConstructionHook(ConstructionHook hook) {
    hookSlot() = std::move(hook);
}

const Scene::ConstructionHook& Scene::getConstructionHook() {
    return hookSlot();
}

}  // namespace vx
