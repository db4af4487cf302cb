#pragma once
// Scene changes for the scenes: replace (with or without a catalogued transition), push, pop, and
// the engine's end, pause and resume.
#include "TIVTransition.h"

namespace vx {
class Scene;
}

class TIVNavigation {
  public:
    // Replaces the running scene through the transition `transition` lasting `duration` seconds.
    // A value outside the catalogue replaces nothing. TransitionProgress, the general wipe form
    // with no shape of its own, is a plain replacement.
    static void presentView(vx::Scene* scene, TIVTransition transition, float duration);
    // Replaces the running scene at once.
    static void presentView(vx::Scene* scene);
    static void pushView(vx::Scene* scene);
    static void popView();
    static void popToRootView();
    static void end();
    static void pause();
    static void resume();
};
