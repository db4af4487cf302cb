#pragma once
// The touches that leave a game scene for the next one on the way a child plays: the node a finger
// lets go on, by name, and the game scene that opens. A host that brings each scene's files while
// the game runs (the browser page) holds such a touch until the scene it opens has all of them.
// Going back needs nothing: a scene met earlier has its files already.
#include <string>

#include "engine/base/Geometry.h"

namespace vx {
class Scene;
}

namespace vx::host {

class SceneExits {
  public:
    struct Exit {
        const char* scene;  // the game class of the scene's layer
        const char* node;   // a node of it, by name
        const char* opens;  // the game class of the scene it opens
    };
    // Every exit, in the order a child meets them.
    static const Exit* begin();
    static const Exit* end();

    // The scene that a touch let go at `designPoint` (design units, origin bottom-left) in
    // `running` opens, or "" when it lands on no exit.
    static std::string opensAt(const Scene* running, Vec2 designPoint);
};

}  // namespace vx::host
