#pragma once
// An engine menu that shares its touches with every other handler (priority 0, not swallowing) and
// fires an item on release, and only when the touch was a tap: a finger that strayed 8 points or
// more from where it began is a drag and fires nothing.
#include <cstdarg>

#include "engine/scene/Menu.h"

class TIVArray;
class TIVButtonImage;
namespace vx {
class MenuItemImage;
}

class TIVBeganMenu4 : public vx::Menu {
  public:
    ~TIVBeganMenu4() override;

    static TIVBeganMenu4* create();  // an empty menu
    // A menu of the items up to a null.
    static TIVBeganMenu4* create(vx::MenuItemImage* item, ...);
    // The same from an argument list (from va_start, items up to a null); a null first item gives an
    // empty menu.
    static TIVBeganMenu4* createWithItems(vx::MenuItemImage* item, va_list list);
    // A menu of the array's items; null when it cannot be initialised.
    static TIVBeganMenu4* createWithArray(TIVArray* items);
    // A menu of the items up to a null at (x, y), added to `parent` with z-order 0.
    static TIVBeganMenu4* btnAdd(vx::Node* parent, float x, float y, TIVButtonImage* item, ...);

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
    vx::Vec2 lastPoint_;
    vx::Vec2 endedPoint_;
    float beganX_ = 0;
    float movedX_ = 0;
    float endedX_ = 0;
};
