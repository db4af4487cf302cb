#pragma once
// The paged scroll: a row or a column of image buttons longer than the window, dragged with the
// finger, flung on release and sprung back when dragged past either end. Its buttons live in one
// of two scrolling menus, which fire a button on release and only when the touch was a tap, and
// publish where that tap was in getposX / getposY.
#include "TIVMenuVariant.h"
#include "TIVRecordingMenu.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

namespace vx {
class Action;
}  // namespace vx

// A fixed underlying type: other values are representable (they build the scroll without a menu).
enum SlideDirection1 : int { ScrollVertical = 0, ScrollHorizontal = 1 };

// A menu that fires its item when the touch ends within 15 points (along x) of where it began and
// ends inside the band H * 230 / 1024 <= y <= H * 900 / 1024. It keeps the general menu's
// registration (priority -128, swallowing) and records its touches (TIVRecordingMenu).
// scroll_check: 0 when a touch begins, 1 once it moves and at its end.
// Factories (TIVMenuVariant): create(), create(item, ...), createWithItems, createWithArray.
class TIVScrollingMenu : public TIVMenuVariant<TIVScrollingMenu, TIVRecordingMenu<vx::Menu>,
                                               vx::MenuItemImage, vx::Array, void> {
  public:
    ~TIVScrollingMenu() override;

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
};

// The same tap rule without the band; it leaves scroll_check alone at the end of a touch.
class TIVScrollingMenu_MyRequire
    : public TIVMenuVariant<TIVScrollingMenu_MyRequire, TIVRecordingMenu<vx::Menu>, vx::MenuItemImage,
                            vx::Array, void> {
  public:
    ~TIVScrollingMenu_MyRequire() override;

    bool ccTouchBegan(vx::Touch* touch, vx::Event* event) override;
    void ccTouchMoved(vx::Touch* touch, vx::Event* event) override;
    void ccTouchEnded(vx::Touch* touch, vx::Event* event) override;
    void ccTouchCancelled(vx::Touch* touch, vx::Event* event) override;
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
