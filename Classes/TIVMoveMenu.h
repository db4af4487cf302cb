#pragma once
// A general menu that shares its touches with every other handler (priority 0, not swallowing).
// The item fires the moment the finger comes down on it; moving the finger moves the pressed look
// to the item under it and fires nothing; release only clears the pressed look.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems, createWithArray, and
// its own btnAdd, which takes the first item before the parent.
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "TIVMenuVariant.h"

class TIVMoveMenu : public TIVMenuVariant<TIVMoveMenu, TIVButton, TIVButtonImage, TIVArray, void> {
  public:
    ~TIVMoveMenu() override;

    // A menu of the items up to a null at (x, y), added to `parent` with z-order 0 (the first item
    // comes before the parent here).
    static TIVMoveMenu* btnAdd(TIVButtonImage* item, vx::Node* parent, float x, float y, ...);

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;

  protected:
    const char* assertSource() const override { return "jni/../../Classes/TIVMoveMenu"; }
};
