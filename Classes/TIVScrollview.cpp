/*
 * Moves a row or column of buttons with the finger and fires a button only on a tap.
 * TIVScroll::init builds one of the two menus and works out half the content length, from which
 * the start, end and spring positions follow. The scroll's touch handlers drag, spring or fling
 * the menu, while the menu's own handlers decide through releaseFires whether a button fires.
 * lastTouch_, lastStep_ and inside_ carry state from one touch callback to the next, and animated
 * moves start in moveMenu.
 */
#include "TIVScrollview.h"

#include "GameGlobals.h"
#include "TIVArray.h"
#include "TIVMenuRules.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounce.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemImage.h"

static const char* const kSource = "jni/../../Classes/TIVScrollview";

namespace {

constexpr int kScrollPriority = -150;
// Springs and flings of the menu carry this tag, so a new one replaces the one under way instead of
// fighting it frame by frame.
constexpr int kMenuMoveTag = 0x5c7011;
constexpr float kTapDistance = 15;

float windowHeight() {
    return vx::Director::instance().getWinSize().height;
}

// The y band in which a scrolling-menu tap fires and a column drag moves.
float bandBottom() {
    return windowHeight() * 230 / 1024;
}
float bandTop() {
    return windowHeight() * 900 / 1024;
}

// The scrolling menus' release rule, on began x `beganX` and the end point: the item fires when
// the touch ended within 15 points (along x) of where it began and, for a `banded` menu, inside
// the tap band. A tap that ended away from its start publishes the end point in getposX / getposY.
bool releaseFires(float beganX, vx::Vec2 ended, bool banded) {
    const float b = beganX, e = ended.x;
    // True only for a shift above 0 and below 15: from x 100, 114 qualifies and 115 does not. An
    // unmoved touch needs the separate equality test below.
    const bool strayed = (e > b && e - b < kTapDistance) || (e < b && b - e < kTapDistance);
    if (!strayed && e != b) return false;
    if (banded && (ended.y < bandBottom() || ended.y > bandTop())) return false;
    // A touch released at exactly its starting x fires too, but leaves getposX and getposY at
    // their former values.
    if (strayed) {
        getposX = ended.x;
        getposY = ended.y;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TIVScrollingMenu

TIVScrollingMenu::~TIVScrollingMenu() = default;

bool TIVScrollingMenu::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    recordBegan(touch);
    scroll_check = 0;
    return claimTouch(touch) != nullptr;
}

void TIVScrollingMenu::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    scroll_check = 1;
    recordMoved(touch);
    trackMove(touch, kSource);
}

void TIVScrollingMenu::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    recordEnded(touch);
    scroll_check = 1;
    // The touch is closed whether or not the item fires. Activation comes last, so the item's
    // handler already finds scroll_check at 1.
    vx::MenuItem* item = endTouch(kSource, "ccTouchEnded");
    if (item && releaseFires(beganX_, endedPoint_, true)) activateItem(item);
}

void TIVScrollingMenu::ccTouchCancelled(vx::Touch*, vx::Event*) {
    // The returned item is dropped, so a cancelled touch activates nothing.
    endTouch(kSource, "ccTouchCancelled");
}

// ---------------------------------------------------------------------------------------------
// TIVScrollingMenu_MyRequire

TIVScrollingMenu_MyRequire::~TIVScrollingMenu_MyRequire() = default;

bool TIVScrollingMenu_MyRequire::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    recordBegan(touch);
    scroll_check = 0;
    return claimTouch(touch) != nullptr;
}

void TIVScrollingMenu_MyRequire::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    scroll_check = 1;
    recordMoved(touch);
    trackMove(touch, kSource);
}

void TIVScrollingMenu_MyRequire::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    recordEnded(touch);
    // scroll_check is still 0 here after a touch that never moved, and the activated item can read
    // that.
    vx::MenuItem* item = endTouch(kSource, "ccTouchEnded");
    if (item && releaseFires(beganX_, endedPoint_, false)) activateItem(item);
}

void TIVScrollingMenu_MyRequire::ccTouchCancelled(vx::Touch*, vx::Event*) {
    endTouch(kSource, "ccTouchCancelled");
}

// ---------------------------------------------------------------------------------------------
// TIVScroll

TIVScroll::~TIVScroll() = default;

TIVScroll* TIVScroll::create(vx::Array* items, int spacing, vx::Vec2 origin, SlideDirection1 direction,
                             bool variant) {
    auto* scroll = new TIVScroll();
    if (!scroll->init(items, spacing, origin, direction, variant)) {
        scroll->release();
        return nullptr;
    }
    scroll->autorelease();
    return scroll;
}

bool TIVScroll::init(vx::Array* items, int spacing, vx::Vec2 origin, SlideDirection1 direction,
                     bool variant) {
    if (!vx::Layer::init()) return false;
    spacing_ = float(spacing);
    origin_ = origin;
    direction_ = direction;
    variant_ = variant;

    const vx::Size win = vx::Director::instance().getWinSize();
    TIVArray* buttons = new TIVArray();
    buttons->autorelease();
    if (items) {
        for (vx::Ref* object : *items) {
            auto* item = dynamic_cast<vx::MenuItem*>(object);
            if (!item) continue;
            // Sizes scale from a 768 by 1024 layout: in a window 1536 wide, a 100-wide item counts
            // as 200. The last menu item sets the size used for all of them, hence the need for
            // equal items.
            itemWidth_ = win.width / 768 * item->getContentSize().width;
            itemHeight_ = win.height * 0.0009765625f * item->getContentSize().height;
            buttons->addObject(item);
        }
    }
    count_ = float(buttons->count());

    vx::Menu* menu = nullptr;
    if (variant_)
        menu = TIVScrollingMenu_MyRequire::createWithArray(buttons);
    else
        menu = TIVScrollingMenu::createWithArray(buttons);
    if (!menu) return false;

    if (direction_ == ScrollHorizontal) {
        // One spacing is counted per item: 5 items 200 wide with spacing 20 give (1000 + 100) / 2
        // = 550.
        halfWidth_ = (count_ * itemWidth_ + spacing_ * count_) / 2;
        menu->alignItemsHorizontallyWithPadding(spacing_);
        menu->setPosition(halfWidth_, origin_.y);
        addChild(menu);
        menu_ = menu;
    } else if (direction_ == ScrollVertical) {
        halfHeight_ = (count_ * itemHeight_ + spacing_ * count_) / 2;
        menu->alignItemsVerticallyWithPadding(spacing_);
        menu->setPosition(origin_.x, win.height - halfHeight_);
        addChild(menu);
        menu_ = menu;
    }
    // menu_ is still null for any other direction. init succeeds all the same, so code that uses
    // the menu has to test for null.
    if (menu_) menuPosition_ = menu_->getPosition();

    touchMode_ = vx::TouchMode::OneByOne;
    touchEnabled_ = true;
    return true;
}

void TIVScroll::registerWithTouchDispatcher() {
    touchPriority_ = kScrollPriority;
    swallowsTouches_ = false;
    vx::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, kScrollPriority, false);
}

vx::Vec2 TIVScroll::startPosition() const {
    const vx::Size win = vx::Director::instance().getWinSize();
    if (direction_ == ScrollHorizontal) return vx::Vec2(halfWidth_, origin_.y);
    return vx::Vec2(origin_.x, win.height - halfHeight_);
}

// With halfWidth_ 550 in a window 768 wide, the start is x 550 and the end 768 - 550 = 218. A
// column runs the other way, from the lower y up to halfHeight_.
vx::Vec2 TIVScroll::endPosition() const {
    const vx::Size win = vx::Director::instance().getWinSize();
    if (direction_ == ScrollHorizontal) return vx::Vec2(win.width - halfWidth_, origin_.y);
    return vx::Vec2(origin_.x, halfHeight_);
}

void TIVScroll::moveMenu(vx::Action* move) {
    if (!menu_ || !move) return;
    // Stopping has to come before the new move runs: both carry the same tag, so the new one would
    // be stopped too.
    menu_->stopActionByTag(kMenuMoveTag);
    move->setTag(kMenuMoveTag);
    menu_->runAction(move);
}

void TIVScroll::moveToNextPage() {
    moveMenu(vx::EaseBounce::create(vx::MoveTo::create(0.1f, endPosition())));
}

void TIVScroll::moveToPreviousPage() {
    moveMenu(vx::EaseBounce::create(vx::MoveTo::create(0.1f, startPosition())));
}

void TIVScroll::resetPosition() {
    moveMenu(vx::MoveTo::create(0.001f, startPosition()));
}

void TIVScroll::applyHidden(bool hidden) {
    if (menu_) menu_->setVisible(!hidden);
}

// ccTouchEnded does not test this flag, so a menu past its end still springs back; offScrolling
// holds that off.
void TIVScroll::touchOff(bool off) {
    touchOff_ = off;
    if (menu_) menu_->setTouchEnabled(!off);
}

void TIVScroll::offScrolling(bool off) {
    scrollingOff_ = off;
}

int TIVScroll::fetchCount() {
    return int(count_);
}

vx::Vec2 TIVScroll::dragLocation(vx::Touch* touch) {
    vx::Vec2 location = touch->getLocation();
    // Only the drag handlers see this shift; ccTouchEnded reads the raw location.
    if (checkwinsize == 1) location.y -= 44;
    return location;
}

// Settles inside_ for the whole touch: a drag moves the menu only if it began strictly between the
// bounds. With origin y 200 and item height 100, those are 150 and 250.
bool TIVScroll::ccTouchBegan(vx::Touch* touch, vx::Event*) {
    const vx::Vec2 location = dragLocation(touch);
    if (direction_ == ScrollHorizontal) {
        bandLow_ = origin_.y - itemHeight_ / 2;
        bandHigh_ = origin_.y + itemHeight_ / 2;
        inside_ = bandLow_ < location.y && location.y < bandHigh_;
    } else {
        bandLow_ = origin_.x - itemWidth_ / 2;
        bandHigh_ = origin_.x + itemWidth_ / 2;
        inside_ = bandLow_ < location.x && location.x < bandHigh_;
    }
    lastTouch_ = location;
    return true;  // the scroll follows every touch; it never swallows one
}

void TIVScroll::ccTouchMoved(vx::Touch* touch, vx::Event*) {
    const vx::Vec2 location = dragLocation(touch);
    if (touchOff_ || !inside_ || scrollingOff_ || !menu_) return;
    // Previous minus current, so a move of 12 to the right gives -12. It is taken before the band
    // tests and changes even when the menu stays put.
    lastStep_ = lastTouch_ - location;
    if (direction_ == ScrollHorizontal) {
        bandLow_ = origin_.y - itemHeight_ / 2;
        bandHigh_ = origin_.y + itemHeight_ / 2;
        if (!(bandLow_ < location.y && location.y < bandHigh_)) return;
        menu_->setPositionX(menu_->getPositionX() + (location.x - lastTouch_.x));
        // Advances only with the menu, so after a spell outside the band the next accepted move
        // makes up the whole distance at once.
        lastTouch_ = location;
        menuPosition_.x = menu_->getPositionX();
    } else {
        bandLow_ = origin_.x - itemWidth_ / 2;
        bandHigh_ = origin_.x + itemWidth_ / 2;
        if (!(bandLow_ < location.x && location.x < bandHigh_)) return;
        if (!(bandBottom() < location.y && location.y < bandTop())) return;
        menu_->setPositionY(menu_->getPositionY() + (location.y - lastTouch_.y));
        lastTouch_ = location;
        menuPosition_.y = menu_->getPositionY();
    }
}

void TIVScroll::ccTouchEnded(vx::Touch* touch, vx::Event*) {
    const vx::Vec2 location = touch->getLocation();
    const vx::Size win = vx::Director::instance().getWinSize();
    // inside_ is not consulted, so a touch that began outside the band can still spring the menu
    // back when it ends.
    if (!scrollingOff_ && menu_) {
        const vx::Vec2 at = menu_->getPosition();
        if (direction_ == ScrollHorizontal) {
            bandLow_ = origin_.y - itemHeight_;
            bandHigh_ = origin_.y + itemHeight_;
            // The start lies at the larger x. Both tests presume a row at least as long as the
            // window; with a shorter one the start and end positions change sides.
            if (at.x > halfWidth_) {
                moveToPreviousPage();
            } else if (at.x < win.width - halfWidth_) {
                moveToNextPage();
            } else if (bandLow_ < location.y && location.y < bandHigh_ &&
                       (lastStep_.x > 10 || lastStep_.x < -10)) {
                // Subtracting the step carries on in the finger's direction: a step of -12 sends
                // the menu 36 points right.
                moveMenu(vx::EaseBackOut::create(
                    vx::MoveTo::create(0.2f, vx::Vec2(at.x - 3 * lastStep_.x, at.y))));
            }
        } else if (direction_ == ScrollVertical) {
            bandLow_ = origin_.x - itemWidth_;
            bandHigh_ = origin_.x + itemWidth_;
            // The tests mirror the row's because a column starts at its lower y. With halfHeight_
            // 700 in a window 1024 high, 720 springs back to 700 and 300 to 324.
            if (at.y > halfHeight_) {
                moveToNextPage();
            } else if (at.y < win.height - halfHeight_) {
                moveToPreviousPage();
            } else if (bandLow_ < location.x && location.x < bandHigh_ && bandBottom() < location.y &&
                       location.y < bandTop() && (lastStep_.y > 10 || lastStep_.y < -10)) {
                moveMenu(vx::EaseBackOut::create(
                    vx::MoveTo::create(0.2f, vx::Vec2(at.x, at.y - 3 * lastStep_.y))));
            }
        }
    }
    // Cleared so that a later tap without a move cannot repeat this fling.
    lastStep_ = vx::Vec2(0, 0);
    inside_ = false;
}

void TIVScroll::ccTouchCancelled(vx::Touch*, vx::Event*) {
    // The inside flag and the last step stay until the next touch ends.
}
