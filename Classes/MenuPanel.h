#pragma once
// An engine menu that shares its touches with every other handler (priority 0, not swallowing);
// otherwise it touches like the general menu: the item fires the moment the finger comes down.
// A touch reaching it in the wrong state is reported through the toolkit assertion naming this
// class's source.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems and createWithArray,
// with any menu items and an engine array; no btnAdd.
#include "TIVMenuVariant.h"
#include "engine/base/Array.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

class MenuPanel : public TIVMenuVariant<MenuPanel, vx::Menu, vx::MenuItem, vx::Array, void> {
  public:
    ~MenuPanel() override;

    // The general handlers, reporting a touch in the wrong state with this class's source.
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;
};
