#pragma once
// Anchors a newly built scene by the "Ad_Gravity_Bottom" setting: true pins it to the top edge
// (anchor (0.5, 1)), false to the bottom edge (anchor (0.5, 0)). A scene's anchor does not move
// it, so this only chooses the pivot of its vertical scale.
namespace vx {
class Scene;
}

class SceneAnchoring {
  public:
    static void anchor(vx::Scene* scene);
};
