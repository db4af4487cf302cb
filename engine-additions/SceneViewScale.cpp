#include "engine-additions/SceneViewScale.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"

void SceneViewScale::onSceneChange(vx::Scene* running, vx::Scene* incoming) {
    if (running) {
        running->stopAllActions();
        running->setScaleY(1.0f);
    }
    if (incoming) {
        incoming->setScaleY(1.0f);
        // The launch always writes the key; should it be missing (a store that could not be
        // read), 1 keeps the scene visible instead of squeezing it to nothing.
        incoming->setScaleY(vx::KeyValueStore::instance().getFloatForKey("Scale_Ratio", 1.0f));
    }
}
