#pragma once
// A general menu that shares its touches with every other handler (priority 0, not swallowing) and
// records where they went. The item fires the moment the finger comes down on it; when the touch
// ends as a tap (it strayed less than 10 points from where it began) the shared flag
// scroll_item_tapped is set to 1, so an owner can tell a tap from a drag.
#include <cstdarg>

#include "TIVButton.h"

class TIVArray;
class TIVButtonImage;

class TIVBeganMenu3 : public TIVButton {
  public:
    ~TIVBeganMenu3() override;

    static TIVBeganMenu3* create();  // an empty menu
    // A menu of the items up to a null.
    static TIVBeganMenu3* create(TIVButtonImage* item, ...);
    // The same from an argument list (from va_start, items up to a null); a null first item gives an
    // empty menu.
    static TIVBeganMenu3* createWithItems(TIVButtonImage* item, va_list list);
    // A menu of the array's items; null when it cannot be initialised.
    static TIVBeganMenu3* createWithArray(TIVArray* items);
    // A menu of the items up to a null at (x, y), added to `parent` with z-order 0.
    static TIVBeganMenu3* btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...);

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
    // Single touches at priority 0, not swallowing: every other handler sees the same touch.
    void registerWithTouchDispatcher() override;

    // Where the touches went, in window coordinates: the last touch began or moved, the last touch
    // ended, and the x of the last began, moved and ended. The moved x is kept across touches.
    vx::Vec2 fetchLastPoint() const { return lastPoint_; }
    vx::Vec2 fetchEndedPoint() const { return endedPoint_; }
    float fetchBeganX() const { return beganX_; }
    float fetchMovedX() const { return movedX_; }
    float fetchEndedX() const { return endedX_; }

  protected:
    const char* assertSource() const override { return "jni/../../Classes/TIVBeganMenu3"; }

    vx::Vec2 lastPoint_;
    vx::Vec2 endedPoint_;
    float beganX_ = 0;
    float movedX_ = 0;
    float endedX_ = 0;
};
