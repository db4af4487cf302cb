#pragma once
// An engine menu that shares its touches with every other handler (priority 0, not swallowing) and
// records where they went (TIVRecordingMenu). The item fires the moment the finger comes down on
// it; release only clears the pressed look.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems, createWithArray and
// btnAdd(parent, x, y, item, ...), all with engine image items.
#include "TIVMenuVariant.h"
#include "TIVRecordingMenu.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

class BeganMenu : public TIVMenuVariant<BeganMenu, TIVRecordingMenu<vx::Menu>, vx::MenuItemImage> {
  public:
    ~BeganMenu() override;

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;
};
