#pragma once
// A general menu that shares its touches with every other handler (priority 0, not swallowing).
// The item fires the moment the finger comes down on it; release only clears the pressed look.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems, createWithArray and
// btnAdd(parent, x, y, item, ...).
#include "TIVButton.h"
#include "TIVButtonImage.h"
#include "TIVMenuVariant.h"

class TIVBeganMenu : public TIVMenuVariant<TIVBeganMenu, TIVButton, TIVButtonImage> {
  public:
    ~TIVBeganMenu() override;

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;

  protected:
    const char* assertSource() const override { return "jni/../../Classes/TIVBeganMenu"; }
};
