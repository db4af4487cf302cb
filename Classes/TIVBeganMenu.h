#pragma once
// A general menu that shares its touches with every other handler (priority 0, not swallowing).
// The item fires the moment the finger comes down on it; release only clears the pressed look.
#include <cstdarg>

#include "TIVButton.h"

class TIVArray;
class TIVButtonImage;

class TIVBeganMenu : public TIVButton {
  public:
    ~TIVBeganMenu() override;

    static TIVBeganMenu* create();  // an empty menu
    // A menu of the items up to a null.
    static TIVBeganMenu* create(TIVButtonImage* item, ...);
    // The same from an argument list (from va_start, items up to a null); a null first item gives an
    // empty menu.
    static TIVBeganMenu* createWithItems(TIVButtonImage* item, va_list list);
    // A menu of the array's items; null when it cannot be initialised.
    static TIVBeganMenu* createWithArray(TIVArray* items);
    // A menu of the items up to a null at (x, y), added to `parent` with z-order 0.
    static TIVBeganMenu* btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...);

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;

  protected:
    const char* assertSource() const override { return "jni/../../Classes/TIVBeganMenu"; }
};
