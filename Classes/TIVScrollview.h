#pragma once
// The paged scroll: a row or a column of image buttons longer than the window, dragged with the
// finger, flung on release and sprung back when dragged past either end. Its buttons live in one
// of two scrolling menus, which fire a button on release and only when the touch was a tap, and
// publish where that tap was in getposX / getposY.
#include <cstdarg>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"

namespace vx {
class Action;
class Array;
class MenuItemImage;
}  // namespace vx

// A fixed underlying type: other values are representable (they build the scroll without a menu).
enum SlideDirection1 : int { ScrollVertical = 0, ScrollHorizontal = 1 };

// A menu that fires its item when the touch ends within 15 points (along x) of where it began and
// ends inside the band H * 230 / 1024 <= y <= H * 900 / 1024. It keeps the general menu's
// registration (priority -128, swallowing). scroll_check: 0 when a touch begins, 1 once it moves
// and at its end.
class TIVScrollingMenu : public vx::Menu {
  public:
    ~TIVScrollingMenu() override;

    static TIVScrollingMenu* create();
    static TIVScrollingMenu* create(vx::MenuItemImage* item, ...);  // items up to a null
    // From an argument list (from va_start, items up to a null); a null first item: empty.
    static TIVScrollingMenu* createWithItems(vx::MenuItemImage* item, va_list list);
    static TIVScrollingMenu* createWithArray(vx::Array* items);  // null when it cannot be built

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;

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

// The same tap rule without the band; it leaves scroll_check alone at the end of a touch.
class TIVScrollingMenu_MyRequire : public vx::Menu {
  public:
    ~TIVScrollingMenu_MyRequire() override;

    static TIVScrollingMenu_MyRequire* create();
    static TIVScrollingMenu_MyRequire* create(vx::MenuItemImage* item, ...);
    static TIVScrollingMenu_MyRequire* createWithItems(vx::MenuItemImage* item, va_list list);
    static TIVScrollingMenu_MyRequire* createWithArray(vx::Array* items);

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;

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

// The scroll layer. It hears every touch first (priority -150, ahead of every menu) and never
// swallows, so its buttons still get theirs. A drag moves the menu only while it stays in the
// band of the row (origin y +- half an item) or of the column (origin x +- half an item, and
// between H * 230 / 1024 and H * 900 / 1024); when checkwinsize is 1 the touch's y counts 44 lower
// while dragging.
class TIVScroll : public vx::Layer {
  public:
    ~TIVScroll() override;

    // Null when the layer cannot be initialised. The items are image buttons of one size.
    static TIVScroll* create(vx::Array* items, int spacing, vx::Vec2 origin, SlideDirection1 direction,
                             bool variant);
    bool init(vx::Array* items, int spacing, vx::Vec2 origin, SlideDirection1 direction, bool variant);

    void moveToNextPage();      // the menu to its end position in 0.1 s
    void moveToPreviousPage();  // the menu to its start position in 0.1 s
    void resetPosition();       // the menu to its start position in 0.001 s
    void applyHidden(bool hidden);
    // `off`: the menu stops receiving touches and drags are ignored; otherwise both resume.
    void touchOff(bool off);
    // `off`: drags and the end-of-touch springs and flings are ignored.
    void offScrolling(bool off);
    int fetchCount();

    // The menu holding the buttons (a TIVScrollingMenu or TIVScrollingMenu_MyRequire); null for a
    // direction that is neither row nor column.
    vx::Menu* fetchMenu() const { return menu_; }
    float fetchHalfWidth() const { return halfWidth_; }
    float fetchHalfHeight() const { return halfHeight_; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;

  private:
    vx::Vec2 startPosition() const;
    vx::Vec2 endPosition() const;
    void moveMenu(vx::Action* move);
    // The touch location in window coordinates, 44 lower when checkwinsize is 1.
    static vx::Vec2 dragLocation(vx::Touch* touch);

    bool variant_ = false;
    vx::Vec2 menuPosition_;
    vx::Vec2 lastTouch_;
    vx::Vec2 origin_;
    SlideDirection1 direction_ = ScrollVertical;
    vx::Menu* menu_ = nullptr;  // a child
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    float spacing_ = 0;
    float count_ = 0;
    float halfWidth_ = 0;
    float halfHeight_ = 0;
    float bandLow_ = 0;
    float bandHigh_ = 0;
    bool touchOff_ = false;
    bool inside_ = false;
    bool scrollingOff_ = false;
    vx::Vec2 lastStep_;
};
