#pragma once
// Notices when the Director's running scene becomes a new game scene: at once for a direct
// replace, at the end for a transition (transition scenes themselves are not reported).
#include <optional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace vx::host {

class SceneWatcher {
  public:
    // The game class of the scene's layer when the running scene changed since the last call;
    // empty otherwise. A scene with no game layer is reported as "" (rare: engine-only scenes).
    std::optional<std::string> poll();
    // The game class of the scene's first layer that belongs to the game, or "".
    static std::string gameClassOfScene(const Scene* scene);
    // Drops the reference to the last scene (before the engine is torn down).
    void reset() { seen_.reset(); }

  private:
    // Kept alive so a new scene at a recycled address still counts as a change.
    RefPtr<Scene> seen_;
};

}  // namespace vx::host
