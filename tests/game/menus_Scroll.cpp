// The paged scroll: a row or column of buttons dragged inside its band, flung on a fast release,
// sprung back past either end; its menus fire a button on release only for a short touch and
// publish where it was. Touches go through the real GLView and dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Classes/GameGlobals.h"
#include "Classes/TIVArray.h"
#include "Classes/TIVScrollview.h"
#include "engine/base/Array.h"
#include "menus_Fixture.h"

namespace {

using menustest::MenusTest;

// Puts a scroll of buttons, or a scrolling menu on its own, under screen_, drives it with touches
// and compares the menu's position, the taps and the globals the menus write. One touch serves two
// listeners: the scroll moves its menu with the finger and settles it over later frames, while the
// menu decides on release whether a button fires. Positions read before a frame runs show the bare
// drag, later ones the fling or spring. Loops remove their scroll or menu after each pass, so that
// it takes no part in the next one's touches.
class Scroll : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        makeImage("square.png", 100, 100);
        makeImage("column.png", 100, 190);
    }

    // The array is autoreleased, so callers must not release it. Every item is a separate button
    // that reports to screen_'s taps.
    TIVArray* buttons(const char* image, int n) {
        auto* items = new TIVArray();
        items->autorelease();
        for (int i = 0; i < n; ++i) items->setObject(button(image));
        return items;
    }

    // Ten 100 x 100 buttons 10 apart along y = 500: half width 550, so the menu rests between
    // x = 218 (the end) and x = 550 (the start).
    TIVScroll* row(bool variant = false) {
        // The half width counts a gap for every button, 10 * (100 + 10) / 2 = 550, although the
        // buttons and the nine gaps between them span only 1090. The end is the window's width
        // less that: 768 - 550 = 218.
        TIVScroll* s =
            TIVScroll::create(buttons("square.png", 10), 10, vx::Vec2(0, 500), ScrollHorizontal, variant);
        screen_->addChild(s);
        frames(1);
        return s;
    }

    // Ten 100 x 190 buttons 10 apart along x = 384: half height 1000, so the menu rests between
    // y = 24 (the start) and y = 1000 (the end).
    TIVScroll* column() {
        // Likewise 10 * (190 + 10) / 2 = 1000 and 1024 - 1000 = 24, which puts the first button's
        // centre near the window's top, at 24 + 900 = 924.
        TIVScroll* s =
            TIVScroll::create(buttons("column.png", 10), 10, vx::Vec2(384, 0), ScrollVertical, false);
        screen_->addChild(s);
        frames(1);
        return s;
    }

    void release(float x, float y) {
        touchDown(x, y);
        touchUp(x, y);
    }
};

TEST_F(Scroll, BuildsARowOrAColumnOfTheItemsAtTheirStart) {
    TIVScroll* r = row();
    ASSERT_NE(r->fetchMenu(), nullptr);
    EXPECT_EQ(r->fetchCount(), 10);
    EXPECT_EQ(r->fetchHalfWidth(), 550.0f);
    EXPECT_EQ(r->fetchMenu()->getPosition(), vx::Vec2(550, 500));
    EXPECT_NE(dynamic_cast<TIVScrollingMenu*>(r->fetchMenu()), nullptr);
    EXPECT_EQ(r->fetchMenu()->getChildren()[0]->getPosition(), vx::Vec2(-495, 0)) << "a row with the spacing";

    TIVScroll* c = column();
    EXPECT_EQ(c->fetchHalfHeight(), 1000.0f);
    EXPECT_EQ(c->fetchMenu()->getPosition(), vx::Vec2(384, 24));
    EXPECT_EQ(c->fetchMenu()->getChildren()[0]->getPosition(), vx::Vec2(0, 900)) << "a column, first on top";

    TIVScroll* mine = row(true);
    EXPECT_NE(dynamic_cast<TIVScrollingMenu_MyRequire*>(mine->fetchMenu()), nullptr);

    TIVScroll* none =
        TIVScroll::create(buttons("square.png", 3), 10, vx::Vec2(0, 500), SlideDirection1(2), false);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->fetchMenu(), nullptr) << "neither row nor column: no menu";
    screen_->addChild(none);
    frames(1);
    // These calls have no expectation of their own: with no menu to act on, they must simply
    // return.
    release(100, 500);
    none->moveToNextPage();
    none->touchOff(true);
    frames(2);
}

TEST_F(Scroll, ADragMovesTheRowOnlyInsideItsBand) {
    // The limits lie outside the band: with checkwinsize 0 the row moves at y 451 and 549 but not
    // at 450 or 550. With checkwinsize 1 the upper limit is higher, between 592 and 594.
    struct Case {
        int winsize;
        float y;
        bool moves;
    } cases[] = {{0, 549, true},  {0, 550, false}, {0, 451, true},
                 {0, 450, false}, {1, 592, true},  {1, 594, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "checkwinsize " << c.winsize << ", y " << c.y);
        checkwinsize = c.winsize;
        TIVScroll* s = row();
        touchDown(400, c.y);
        touchMove(380, c.y);
        EXPECT_EQ(s->fetchMenu()->getPositionX(), c.moves ? 530.0f : 550.0f);
        touchCancel(380, c.y);
        s->removeFromParent();
    }
}

TEST_F(Scroll, AFastReleaseFlingsTheRowThreeStepsFurtherWithBackOut) {
    // Three moves of -15 take the menu from 550 to 505, and the fling adds three more: 505 - 45 =
    // 460. Steps of 5 are too slow and leave it at 535. The rightward case begins at the row's
    // end, 218, so that 308 is still short of the start and no spring interferes.
    struct Case {
        float startAt, step;  // the menu's x before the drag; the finger's step per move
        float afterDrag, atRest;
    } cases[] = {{550, -15, 505, 460}, {550, -5, 535, 535}, {218, 15, 263, 308}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "steps of " << c.step);
        TIVScroll* s = row();
        vx::Node* menu = s->fetchMenu();
        menu->setPositionX(c.startAt);
        float x = 400;
        touchDown(x, 500);
        for (int i = 0; i < 3; ++i) touchMove(x += c.step, 500);
        EXPECT_EQ(menu->getPositionX(), c.afterDrag);
        touchUp(x, 500);
        // How far past its rest the menu went on the way (back-out overshoots, then settles).
        float overshoot = 0;
        // The factor makes a position beyond the rest positive in either direction: at 455, with
        // steps of -15 and a rest of 460, (455 - 460) * -1 = 5. Positions short of the rest come
        // out negative and max drops them.
        for (int i = 0; i < 18; ++i) {
            frames(1);
            overshoot = std::max(overshoot, (menu->getPositionX() - c.atRest) * (c.step < 0 ? -1 : 1));
        }
        EXPECT_FLOAT_EQ(menu->getPositionX(), c.atRest);
        if (c.atRest != c.afterDrag) {
            EXPECT_GT(overshoot, 1.0f);
        } else {
            EXPECT_EQ(overshoot, 0.0f) << "no fling";
        }
        s->removeFromParent();
    }
}

TEST_F(Scroll, ReleasedPastAnEndTheMenuSpringsBackInATenthOfASecond) {
    // The ends themselves are places of rest: 551 goes back to 550, but 550 stays.
    struct Case {
        const char* name;
        bool isColumn;
        float at, to;
    } cases[] = {
        {"row past its start", false, 551, 550},  {"row past its end", false, 217, 218},
        {"row at its start", false, 550, 550},    {"row at its end", false, 218, 218},
        {"column below its start", true, 23, 24}, {"column above its end", true, 1001, 1000},
        {"column at its start", true, 24, 24},    {"column inside", true, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TIVScroll* s = c.isColumn ? column() : row();
        vx::Node* menu = s->fetchMenu();
        if (c.isColumn)
            menu->setPositionY(c.at);
        else
            menu->setPositionX(c.at);
        release(700, 100);  // anywhere: the end of every touch checks the ends
        frames(7);
        const vx::Vec2 p = menu->getPosition();
        EXPECT_FLOAT_EQ(c.isColumn ? p.y : p.x, c.to);
        s->removeFromParent();
    }

    // Dragged, not placed: the spring is still under way after three frames.
    TIVScroll* s = row();
    touchDown(400, 500);
    // One step of 50 is faster than those that fling the row, yet past the start the spring wins
    // and the menu ends at 550.
    touchMove(450, 500);
    touchUp(450, 500);
    frames(3);
    EXPECT_GT(s->fetchMenu()->getPositionX(), 550.0f);
    frames(4);
    EXPECT_FLOAT_EQ(s->fetchMenu()->getPositionX(), 550.0f);
}

TEST_F(Scroll, AColumnDragsOnlyBetweenItsBandLimits) {
    // Each drag begins at (384, 500), inside the column's band, and moves to (x, y).
    struct Case {
        // The limits are exclusive and apply to the point the finger moves to: x between 334 and
        // 434, y between 230 and 900.
        float x, y;
        bool moves;
    } cases[] = {{384, 499.5f, true}, {384, 230.5f, true}, {384, 230, false}, {384, 899.5f, true},
                 {384, 900, false},   {433.5f, 500, true}, {434, 500, false}, {334, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        TIVScroll* s = column();
        // With the menu's y equal to the finger's, a drag that works leaves them equal: 500 +
        // (230.5 - 500) = 230.5.
        s->fetchMenu()->setPositionY(500);
        touchDown(384, 500);
        touchMove(c.x, c.y);
        EXPECT_EQ(s->fetchMenu()->getPositionY(), c.moves ? c.y : 500.0f);
        touchCancel(c.x, c.y);
        s->removeFromParent();
    }
}

TEST_F(Scroll, SwitchedOffTheScrollIgnoresDragsAndEnds) {
    TIVScroll* s = row();
    s->touchOff(true);
    touchDown(400, 500);
    touchMove(300, 500);
    touchUp(300, 500);
    EXPECT_EQ(s->fetchMenu()->getPositionX(), 550.0f);
    EXPECT_TRUE(screen_->taps.empty()) << "nor do its buttons hear anything";
    // Switched back on first, so that the next part tests offScrolling alone.
    s->touchOff(false);

    s->offScrolling(true);
    touchDown(400, 500);
    touchMove(300, 500);
    EXPECT_EQ(s->fetchMenu()->getPositionX(), 550.0f);
    touchUp(300, 500);
    // Fifty points past the start, where a release would normally spring it back within seven
    // frames. It stays displaced for the last part, in which a touch with scrolling on again
    // returns it to 550.
    s->fetchMenu()->setPositionX(600);
    release(400, 500);
    frames(10);
    EXPECT_EQ(s->fetchMenu()->getPositionX(), 600.0f) << "no spring while scrolling is off";

    s->offScrolling(false);
    release(700, 100);
    frames(10);
    EXPECT_FLOAT_EQ(s->fetchMenu()->getPositionX(), 550.0f);
}

// The scrolling menus on their own: one tall button (x 50 to 150, y 12 to 1012).
TEST_F(Scroll, ScrollingMenusFireOnlyShortTouchesAndPublishTheirEnd) {
    // Both kinds fire when the finger has moved less than 15 points either way: 14.9 fires, 15
    // does not. TIVScrollingMenu also wants y from 230 to 900, both included, while
    // TIVScrollingMenu_MyRequire fires at 229 and 901 too. The end is published when the touch
    // both fires and has moved, so a dx of 0 fires without publishing.
    struct Case {
        bool mine;  // TIVScrollingMenu_MyRequire
        float dx, y;
        bool fires, publishes;
    } cases[] = {
        {false, 14.9f, 500, true, true}, {false, 15, 500, false, false}, {false, -14.9f, 500, true, true},
        {false, -15, 500, false, false}, {false, 0, 500, true, false},   {false, 0, 229, false, false},
        {false, 0, 230, true, false},    {false, 5, 900, true, true},    {false, 5, 901, false, false},
        {true, 14.9f, 500, true, true},  {true, 15, 500, false, false},  {true, 0, 229, true, false},
        {true, 5, 901, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.mine ? "MyRequire" : "ScrollingMenu") << " dx " << c.dx << " y " << c.y);
        screen_->taps.clear();
        // No case ends a touch at -1, so that value left in place means nothing was published.
        getposX = getposY = -1;
        TIVButtonImage* tall = button("tall.png");
        vx::Menu* menu = c.mine ? static_cast<vx::Menu*>(TIVScrollingMenu_MyRequire::create(tall, nullptr))
                                : TIVScrollingMenu::create(tall, nullptr);
        menu->setPosition(100, 512);
        screen_->addChild(menu);
        frames(1);
        const int heard = screen_->began;
        touchDown(100, c.y);
        EXPECT_TRUE(screen_->taps.empty()) << "nothing fires when the finger comes down";
        EXPECT_EQ(screen_->began, heard) << "the menu swallows the touch it claims";
        // Coming down resets the mark, which an earlier case may have left at 1.
        EXPECT_EQ(scroll_check, 0);
        if (c.dx != 0) {
            touchMove(100 + c.dx, c.y);
            EXPECT_EQ(scroll_check, 1);
        }
        touchUp(100 + c.dx, c.y);
        EXPECT_EQ(screen_->taps.size(), c.fires ? 1u : 0u);
        EXPECT_FALSE(tall->isSelected());
        EXPECT_EQ(getposX, c.publishes ? 100 + c.dx : -1);
        EXPECT_EQ(getposY, c.publishes ? c.y : -1);
        EXPECT_EQ(scroll_check, c.mine && c.dx == 0 ? 0 : 1) << "only TIVScrollingMenu marks every end";
        menu->removeFromParent();
    }
}

TEST_F(Scroll, TheScrollHearsTouchesAheadOfItsSwallowingButtons) {
    TIVScroll* s = row();
    // On a button: the menu claims and swallows the touch, and the scroll still drags.
    const int heard = screen_->began;
    touchDown(380, 500);  // the fourth button: x 335 to 435
    touchMove(385, 500);
    touchUp(385, 500);
    EXPECT_EQ(screen_->began, heard);
    // Read before a frame runs, as the spring moves the menu in the frames that follow.
    EXPECT_EQ(s->fetchMenu()->getPositionX(), 555.0f) << "past the start by 5: springs back";
    ASSERT_EQ(screen_->taps.size(), 1u) << "a 5-point touch is a tap";
    frames(7);
    EXPECT_FLOAT_EQ(s->fetchMenu()->getPositionX(), 550.0f);
    EXPECT_EQ(getposX, 385.0f);
    EXPECT_EQ(getposY, 500.0f);
}

}  // namespace
