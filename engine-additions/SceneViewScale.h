#pragma once
// The host-driven vertical view scale on scene changes: the scene being left stops its actions
// and goes back to vertical scale 1; the incoming one is set to 1 and then to "Scale_Ratio", so
// it appears at the current scale at once.
namespace vx {
class Scene;
}

class SceneViewScale {
  public:
    static void onSceneChange(vx::Scene* running, vx::Scene* incoming);
};
