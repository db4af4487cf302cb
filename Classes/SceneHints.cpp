#include "SceneHints.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Dressup.h"
#include "HomeScreen.h"
#include "TIVButtonImage.h"
#include "TIVImage.h"
#include "WardrobeCatalogue.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "makeovertheam.h"
#include "playgame.h"

namespace SceneHints {

namespace {

// The running scene's game layer of class T, or null.
template <class T>
const T* layerOf(const vx::Scene* running) {
    if (!running || running->isTransition()) return nullptr;
    for (const vx::Node* child : running->getChildren())
        if (auto* layer = dynamic_cast<const T*>(child)) return layer;
    return nullptr;
}

bool usedIn(const Dressup& scene, WardrobeCategory c) {
    return scene.categoryUsed[WardrobeCatalogue::of(c).usedIndex];
}

// The categories whose buttons stand on shelf page `page`, left to right.
std::vector<WardrobeCategory> shelf(int page) {
    std::vector<const WardrobeCatalogue::Category*> rows;
    for (const WardrobeCatalogue::Category& cat : WardrobeCatalogue::all())
        if (cat.shelfPage == page) rows.push_back(&cat);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->shelfSlot.x < b->shelfSlot.x; });
    std::vector<WardrobeCategory> out;
    for (auto* cat : rows) out.push_back(cat->id);
    return out;
}

}  // namespace

HintPlan planFor(const vx::Scene* running) {
    if (auto* s = layerOf<HomeScreen>(running)) return home(*s);
    if (auto* s = layerOf<playgame>(running)) return girls(*s);
    if (auto* s = layerOf<makeovertheam>(running)) return s->hintPlan();
    if (auto* s = layerOf<Dressup>(running)) return wardrobe(*s);
    return {};
}

bool busy(const vx::Scene* running) {
    const makeovertheam* salon = layerOf<makeovertheam>(running);
    return salon && salon->holdsTool();
}

HintPlan home(const HomeScreen& scene) {
    HintPlan plan;
    plan.step = "playButton";
    return plan.tap(scene.playButton);
}

// Any of the four will do: the hand shows each in turn.
HintPlan girls(const playgame& scene) {
    HintPlan plan;
    plan.step = "girls";
    return plan.tap(scene.dianaImage).tap(scene.annaButton).tap(scene.elizaButton).tap(scene.lucyButton);
}

// The open category while it has not been used: its button, then its first garment in the column.
// Once it has, the first unused category on the shown shelf page; none there: the shelf arrow
// towards a page with one.
HintPlan wardrobe(const Dressup& scene) {
    HintPlan plan;
    const auto open = static_cast<WardrobeCategory>(scene.currentCategory);
    if (const WardrobeCatalogue::Category* cat = WardrobeCatalogue::find(open); cat && !usedIn(scene, open)) {
        plan.step = std::string("wardrobe.") + cat->name;
        plan.tap(scene.categoryButtons[open]);
        for (const WardrobeCatalogue::Slot& slot : cat->page(scene.itemPage)) {
            const size_t before = plan.gestures.size();
            plan.tap(scene.thumbnail(open, slot.entry));
            if (plan.gestures.size() > before) break;
        }
        if (!plan.empty()) return plan;
    }
    for (WardrobeCategory c : shelf(scene.shelfPage)) {
        if (usedIn(scene, c)) continue;
        plan.tap(scene.categoryButtons[c]);
        if (!plan.empty()) {
            plan.step = std::string("wardrobe.") + WardrobeCatalogue::of(c).name;
            return plan;
        }
    }
    bool later = false, earlier = false;
    for (const WardrobeCatalogue::Category& cat : WardrobeCatalogue::all()) {
        if (usedIn(scene, cat.id)) continue;
        later = later || cat.shelfPage > scene.shelfPage;
        earlier = earlier || cat.shelfPage < scene.shelfPage;
    }
    if (later) plan.tap(scene.nextArrow);
    if (plan.empty() && earlier) plan.tap(scene.prevArrow);
    if (!plan.empty()) plan.step = "wardrobe." + plan.gestures.front().target;
    return plan;
}

}  // namespace SceneHints
