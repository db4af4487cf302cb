/*
 * Tells, for a touch at a design point, which scene it is about to open or which garment picture
 * it puts on. Both queries take the running scene's game class from SceneWatcher, then walk the
 * node tree and test the point against node rectangles in world space. Nothing is kept between
 * calls: the exits are a constant table and the garments come from the wardrobe's rows.
 */
#include "hosts/common/SceneExits.h"

#include <cstdio>
#include <iterator>

#include "Classes/WardrobeCategory.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hosts/common/SceneWatcher.h"

namespace vx::host {

namespace {

constexpr SceneExits::Exit kExits[] = {
    {"SplashActivity", "playImage", "HomeScreen"}, {"HomeScreen", "playButton", "playgame"},
    {"playgame", "dianaImage", "makeovertheam"},   {"playgame", "annaButton", "makeovertheam"},
    {"playgame", "elizaButton", "makeovertheam"},  {"playgame", "lucyButton", "makeovertheam"},
    {"makeovertheam", "nextButton", "Dressup"},
};

// Depth first, a node before its children: of several nodes with one name the first met is the
// answer, hidden or not.
const Node* findNamed(const Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (const Node* child : node->getChildren())
        if (const Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// One hidden ancestor hides the node. A null node counts as shown, so callers test for null first.
bool shown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool under(const Node* node, Vec2 point) {
    const Size& size = node->getContentSize();
    return node->nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height)).containsPoint(point);
}

// The first shown sprite under `point` that shows a thumbnail: its garment's file.
std::string garmentUnder(const Node* node, Vec2 point) {
    // Leaving at a hidden node skips its whole subtree, so no walk up through the parents is
    // needed here.
    if (!node || !node->isVisible()) return "";
    // A sprite under the point that matches no thumbnail does not end the search; its children are
    // still tried.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && under(sprite, point)) {
        const std::string& image = sprite->imageFile();
        char name[128];
        for (const wardrobe::Row& row : wardrobe::kRows) {
            for (int entry = row.firstEntry; entry <= row.lastEntry; ++entry) {
                if (!row.hasThumbnail(entry)) continue;
                std::snprintf(name, sizeof name, row.thumbnailPattern, entry);
                if (image != name) continue;
                // The same entry number fills both patterns, which is what ties a thumbnail to its
                // garment.
                std::snprintf(name, sizeof name, row.garmentPattern, entry);
                return name;
            }
        }
    }
    for (const Node* child : node->getChildren())
        if (std::string found = garmentUnder(child, point); !found.empty()) return found;
    return "";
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
        if (node && shown(node) && under(node, designPoint)) return exit.opens;
    }
    return "";
}

std::string SceneExits::garmentAt(const Scene* running, Vec2 designPoint) {
    if (SceneWatcher::gameClassOfScene(running) != "Dressup") return "";
    return garmentUnder(running, designPoint);
}

}  // namespace vx::host
