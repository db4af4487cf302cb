#pragma once
// What the ghost hand would show in the running scene now, read from the scene's own nodes and
// state: the home screen's play button; the four girls of the girl selection in turn; the salon's
// next treatment step (makeovertheam::hintPlan); in the wardrobe, a category and then a garment
// of it. Other scenes, and transitions, have none.
#include "HintPlan.h"

namespace vx {
class Scene;
}
class Dressup;
class HomeScreen;
class playgame;

namespace SceneHints {

// Empty when the scene has nothing to show.
HintPlan planFor(const vx::Scene* running);
// Whether the scene holds something that a hint must not cover up (a salon tool in the hand).
bool busy(const vx::Scene* running);

HintPlan home(const HomeScreen& scene);
HintPlan girls(const playgame& scene);
HintPlan wardrobe(const Dressup& scene);

}  // namespace SceneHints
