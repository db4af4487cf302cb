#pragma once
// A general menu that shares its touches with every other handler (priority 0, not swallowing).
// The item fires the moment the finger comes down on it; moving the finger moves the pressed look
// to the item under it and fires nothing; release only clears the pressed look.
#include <cstdarg>

#include "TIVButton.h"

class TIVArray;
class TIVButtonImage;

class TIVMoveMenu : public TIVButton {
  public:
    ~TIVMoveMenu() override;

    static TIVMoveMenu* create();  // an empty menu
    // A menu of the items up to a null.
    static TIVMoveMenu* create(TIVButtonImage* item, ...);
    // The same from an argument list (from va_start, items up to a null); a null first item gives an
    // empty menu.
    static TIVMoveMenu* createWithItems(TIVButtonImage* item, va_list list);
    // A menu of the array's items; null when it cannot be initialised.
    static TIVMoveMenu* createWithArray(TIVArray* items);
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
