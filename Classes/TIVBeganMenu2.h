#pragma once
// An engine menu that shares its touches with every other handler (priority 0, not swallowing),
// records where they went (TIVRecordingMenu) and fires an item on release when the touch was a tap
// (threshold 8, as TIVBeganMenu4) and ended inside a horizontal band: strictly between lowerLimit
// and upperLimit, in design units of the vertical axis, raised by I5_HEIGHT (44 when checkwinsize
// is 1). A touch released outside the band does nothing at all: its item keeps the pressed look
// until a later touch changes the selection.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems and createWithArray with
// engine image items, and btnAdd(parent, x, y, item, ...) with toolkit buttons.
#include "TIVButtonImage.h"
#include "TIVMenuVariant.h"
#include "TIVRecordingMenu.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

class TIVBeganMenu2 : public TIVMenuVariant<TIVBeganMenu2, TIVRecordingMenu<vx::Menu>, vx::MenuItemImage,
                                            TIVArray, TIVButtonImage> {
  public:
    ~TIVBeganMenu2() override;

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;

    // The band, in design units of the vertical axis; the owner sets them after creating the menu.
    float lowerLimit = 0;
    float upperLimit = 0;
};
