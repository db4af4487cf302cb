#pragma once
// The root of what the Director shows. Window-sized, anchored at its middle, but the anchor does
// not move it (it is only the pivot of scaling and rotation).
#include <functional>

#include "engine/scene/Node.h"

namespace vx {

class Scene : public Node {
  public:
    static Scene* create();
    ~Scene() override;
    // Subclasses (transition scenes too) must call this; it ends by calling the construction hook.
    bool init() override;
    const char* typeName() const override { return "Scene"; }

    // Transition scenes answer true, so the Director knows who handles enter and exit.
    virtual bool isTransition() const { return false; }

    // Called at the end of every Scene::init, for every scene object.
    using ConstructionHook = std::function<void(Scene*)>;
    static void setConstructionHook(ConstructionHook hook);
    static const ConstructionHook& getConstructionHook();

    // How many scenes (transitions too) have gone so far: the Director gives the memory of what
    // they showed back once one has.
    static unsigned long scenesGone();
};

}  // namespace vx
