#pragma once
// An engine menu that shares its touches with every other handler (priority 0, not swallowing),
// records where they went (TIVRecordingMenu) and fires an item on release, and only when the touch
// was a tap: a finger that strayed 8 points or more from where it began is a drag and fires nothing.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems and createWithArray with
// engine image items, and btnAdd(parent, x, y, item, ...) with toolkit buttons.
#include "TIVButtonImage.h"
#include "TIVMenuVariant.h"
#include "TIVRecordingMenu.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

class TIVBeganMenu4 : public TIVMenuVariant<TIVBeganMenu4, TIVRecordingMenu<vx::Menu>, vx::MenuItemImage,
                                            TIVArray, TIVButtonImage> {
  public:
    ~TIVBeganMenu4() override;

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;
};
