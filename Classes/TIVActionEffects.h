#pragma once
// Builds and runs one of the canned effects on a node, measured in window sizes and design scales
// so it looks the same on every window. The effect starts from the node's position at the call.
// A value above EntryBreathe does nothing.
#include "ActionEffects.h"

namespace vx {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace vx

class TIVActionEffects {
  public:
    static void TIVEntryAction(vx::Sprite* node, float duration, float delay, ActionEffects effect);
    static void TIVEntryAction(vx::Sprite* node, float duration, ActionEffects effect);
    static void TIVEntryAction(vx::Sprite* node, ActionEffects effect);

    static void TIVEntryAction(vx::MenuItem* node, float duration, float delay, ActionEffects effect);
    static void TIVEntryAction(vx::MenuItem* node, float duration, ActionEffects effect);
    static void TIVEntryAction(vx::MenuItem* node, ActionEffects effect);

    static void TIVEntryAction(vx::Menu* node, float duration, float delay, ActionEffects effect);
    static void TIVEntryAction(vx::Menu* node, float duration, ActionEffects effect);
    static void TIVEntryAction(vx::Menu* node, ActionEffects effect);

  private:
    static void run(vx::Node* node, float duration, float delay, ActionEffects effect);
};
