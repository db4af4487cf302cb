#pragma once
// A general menu that shares its touches with every other handler (priority 0, not swallowing) and
// records where they went (TIVRecordingMenu). The item fires the moment the finger comes down on
// it; when the touch ends as a tap (it strayed less than 10 points from where it began) the shared
// flag scroll_item_tapped is set to 1, so an owner can tell a tap from a drag.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems, createWithArray and
// btnAdd(parent, x, y, item, ...).
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "TIVMenuVariant.h"
#include "TIVRecordingMenu.h"

class TIVBeganMenu3 : public TIVMenuVariant<TIVBeganMenu3, TIVRecordingMenu<TIVButton>, TIVButtonImage> {
  public:
    ~TIVBeganMenu3() override;

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;

  protected:
    const char* assertSource() const override { return "jni/../../Classes/TIVBeganMenu3"; }
};
