#pragma once
// What a touch is about to open, for a host that brings the game's files while it runs (the
// browser page) and holds such a touch until they are in: the touches that leave a game scene for
// the next one on the way a child plays (the node a finger lands or lets go on, by name, and the
// game scene that opens; going back needs nothing, a scene met earlier has its files already), and
// in the wardrobe a thumbnail, which puts its garment's picture on the girl.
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
    // The garment picture a touch at `designPoint` on a wardrobe thumbnail of `running` puts on
    // (from the wardrobe's catalogue), or "".
    static std::string garmentAt(const Scene* running, Vec2 designPoint);
};

}  // namespace vx::host
