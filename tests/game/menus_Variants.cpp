// The touch-menu variants: they share every touch with the other handlers (priority 0, never
// swallowing), fire on touch began or on a tap's release by their own rules, and report touches in
// the wrong state with their own source. Touches go through the real GLView and dispatcher.
#include <gtest/gtest.h>

#include <cstdarg>
#include <functional>
#include <string>

#include "Classes/BeganMenu.h"
#include "Classes/GameGlobals.h"
#include "Classes/MenuPanel.h"
#include "Classes/TIVArray.h"
#include "Classes/TIVBeganMenu.h"
#include "Classes/TIVBeganMenu2.h"
#include "Classes/TIVBeganMenu3.h"
#include "Classes/TIVBeganMenu4.h"
#include "Classes/TIVButton.h"
#include "Classes/TIVMenuPanel.h"
#include "Classes/TIVMoveMenu.h"
#include "Classes/TIVScrollview.h"
#include "engine/base/Array.h"
#include "engine/input/Touch.h"
#include "menus_Fixture.h"

namespace {

using menustest::MenusTest;
using menustest::Observer;

// Builds a menu of the given items, at (x, y) in `parent`, the way each class offers it.
using Make =
    std::function<vx::Menu*(vx::Node* parent, float x, float y, TIVButtonImage* a, TIVButtonImage* b)>;

// One row per menu class, so that the same test body can run over all of them. The two factories
// say how a menu is built, and the two flags are expectations that the tests compare with what the
// class really does.
struct Variant {
    const char* name;
    // The second item may be null, and since the items are passed on as a null-ended list, that
    // gives a menu of one item. The menu must come back already placed and added to `parent`.
    Make make;
    std::function<vx::Menu*()> empty;
    bool firesOnBegan;   // else on the release of a tap
    bool isGeneralMenu;  // derives from TIVButton
};

// Gives a menu made by a plain `create`, which takes only items, the same outcome as the `btnAdd`
// factories: positioned, attached to the parent and returned as the base type that `Make`
// promises.
template <class M>
vx::Menu* placed(M* menu, vx::Node* parent, float x, float y) {
    menu->setPosition(x, y);
    parent->addChild(menu);
    return menu;
}

// The order of arguments differs between classes: TIVMoveMenu takes its first item before the
// parent. The lambdas hide that, and each ends its item list with the null that the variadic
// factories stop at.
const Variant kVariants[] = {
    {"TIVBeganMenu",
     [](auto p, float x, float y, auto a, auto b) { return TIVBeganMenu::btnAdd(p, x, y, a, b, nullptr); },
     [] { return TIVBeganMenu::create(); }, true, true},
    {"TIVMoveMenu",
     [](auto p, float x, float y, auto a, auto b) { return TIVMoveMenu::btnAdd(a, p, x, y, b, nullptr); },
     [] { return TIVMoveMenu::create(); }, true, true},
    {"BeganMenu",
     [](auto p, float x, float y, auto a, auto b) { return BeganMenu::btnAdd(p, x, y, a, b, nullptr); },
     [] { return BeganMenu::create(); }, true, false},
    {"TIVBeganMenu3",
     [](auto p, float x, float y, auto a, auto b) { return TIVBeganMenu3::btnAdd(p, x, y, a, b, nullptr); },
     [] { return TIVBeganMenu3::create(); }, true, true},
    {"TIVBeganMenu4",
     [](auto p, float x, float y, auto a, auto b) { return TIVBeganMenu4::btnAdd(p, x, y, a, b, nullptr); },
     [] { return TIVBeganMenu4::create(); }, false, false},
    {"TIVBeganMenu2",
     [](auto p, float x, float y, auto a, auto b) {
         // This class fires only for touches between its two limits, so a row without limits of
         // its own would test the band as well. From 0 to 1024 the band spans the window's height,
         // and the taps at y 500 fall well inside it.
         TIVBeganMenu2* m = TIVBeganMenu2::btnAdd(p, x, y, a, b, nullptr);
         m->lowerLimit = 0;
         m->upperLimit = 1024;
         return m;
     },
     [] { return TIVBeganMenu2::create(); }, false, false},
    {"TIVMenuPanel",
     [](auto p, float x, float y, auto a, auto b) { return TIVMenuPanel::btnAdd(p, x, y, a, b, nullptr); },
     [] { return TIVMenuPanel::create(); }, true, true},
    {"MenuPanel",
     [](auto p, float x, float y, auto a, auto b) {
         return placed(MenuPanel::create(a, b, nullptr), p, x, y);
     },
     [] { return MenuPanel::create(); }, true, false},
};

// Each variant gets three presses: on its item, off it, and on it again under a swallowing
// handler. The counts are compared with values read just before, because the screen and the
// observer live on through the whole loop.
TEST_F(MenusTest, EveryVariantSharesItsTouchesAndFiresByItsOwnRule) {
    // At priority 1 this observer comes after the menus at 0, so its count goes up only if neither
    // the menu nor the screen swallowed the touch.
    Observer* after = Observer::create(1);
    scene_->addChild(after);
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        screen_->taps.clear();
        TIVButtonImage* item = button();
        vx::Menu* menu = v.make(screen_, 200, 500, item, nullptr);
        frames(1);
        // The cast looks at the object's real base class, so a variant that gains or loses
        // TIVButton as a base must have its row changed too.
        EXPECT_EQ(dynamic_cast<TIVButton*>(menu) != nullptr, v.isGeneralMenu);
        const int screenHeard = screen_->began, afterHeard = after->began;

        touchDown(200, 500);
        // Read between press and release, this separates the two firing rules. The same list must
        // hold exactly one entry after the release, so a variant that fired on the press must not
        // fire a second time.
        EXPECT_EQ(screen_->taps.size(), v.firesOnBegan ? 1u : 0u);
        EXPECT_EQ(menu->getState(), vx::MenuState::Tracking) << "the item's touch is claimed";
        EXPECT_EQ(screen_->began, screenHeard + 1) << "handlers at the same priority hear it too";
        EXPECT_EQ(after->began, afterHeard + 1) << "and so do later ones: nothing is swallowed";
        frames(1);
        touchUp(200, 500);
        // An assertion and not an expectation, because the next line indexes the list and would
        // read past its end if nothing had fired.
        ASSERT_EQ(screen_->taps.size(), 1u) << "one firing per touch";
        EXPECT_EQ(screen_->taps[0], item);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(menu->getState(), vx::MenuState::Waiting);

        // Off every item: refused, and still heard by everyone else.
        touchDown(600, 900);
        EXPECT_EQ(menu->getState(), vx::MenuState::Waiting);
        // The count is two above the baseline: one for the press on the item and one for this
        // press beside it.
        EXPECT_EQ(after->began, afterHeard + 2);
        touchUp(600, 900);

        // Registered at priority 0: a swallowing handler at -1 takes the touch from it.
        Observer* blocker = Observer::create(-1, true, true);
        // The observer claims and swallows the touch, and at -1 it is asked before the menu. The
        // tap list is not cleared after the first tap, so a size that stays at 1 means that
        // neither the press nor the release fired the item.
        scene_->addChild(blocker);
        touchDown(200, 500);
        touchUp(200, 500);
        EXPECT_EQ(screen_->taps.size(), 1u);
        // The blocker has to go before the next row, whose own touches it would otherwise swallow.
        blocker->removeFromParent();
        menu->removeFromParent();
        frames(1);
    }
}

TEST_F(MenusTest, AnEmptyMenuClaimsNothing) {
    // The two scrolling menus have no row in the table, so they join only here, where all that is
    // needed of a class is its argument-free `create`.
    std::vector<std::pair<const char*, std::function<vx::Menu*()>>> empties;
    for (const Variant& v : kVariants) empties.emplace_back(v.name, v.empty);
    empties.emplace_back("TIVScrollingMenu", [] { return TIVScrollingMenu::create(); });
    empties.emplace_back("TIVScrollingMenu_MyRequire", [] { return TIVScrollingMenu_MyRequire::create(); });
    for (const auto& [name, make] : empties) {
        SCOPED_TRACE(name);
        vx::Menu* menu = make();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getChildrenCount(), 0u);
        screen_->addChild(menu);
        frames(1);
        const int heard = screen_->began;
        touchDown(384, 512);
        EXPECT_EQ(menu->getState(), vx::MenuState::Waiting);
        EXPECT_EQ(screen_->began, heard + 1) << "the refused touch reaches the lower layer";
        // Cleared after the press, so the log can hold only what the release causes. A menu handed
        // a release while waiting logs an invalid state, as the last test in this group shows, so
        // an empty log means that its handler was not called.
        log().clear();
        touchUp(384, 512);
        EXPECT_TRUE(log().records().empty()) << "an unclaimed touch sends the menu nothing more";
        menu->removeFromParent();
    }
}

// Began at x = 100 on a 100-wide button centred there.
TEST_F(MenusTest, BeganMenu4FiresOnReleaseOnlyWhenTheTouchWasATap) {
    // The tap limit is 8 units to either side of the start, exclusive. From 100, a move to 107.9
    // still fires and 108 does not; to the left, 92.1 fires and 92 does not.
    struct Case {
        float movedTo, endedAt;
        bool fires;
    } cases[] = {
        {107.9f, 107.9f, true}, {108, 108, false}, {92, 92, false}, {92.1f, 92.1f, true},
        {100, 100, true},       {130, 100, true},  // back to the starting column counts as a tap
        {70, 140, true},  // the end is compared by the side of the move: 140 is not left of 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "moved to " << c.movedTo << ", ended at " << c.endedAt);
        screen_->taps.clear();
        TIVBeganMenu4* menu = TIVBeganMenu4::btnAdd(screen_, 100, 500, button(), nullptr);
        frames(1);
        touchDown(100, 500);
        EXPECT_TRUE(screen_->taps.empty()) << "nothing fires when the finger comes down";
        // For the {100, 100} case no move is sent at all, which covers a press followed directly
        // by a release.
        if (c.movedTo != 100) touchMove(c.movedTo, 500);
        touchUp(c.endedAt, 500);
        EXPECT_EQ(screen_->taps.size(), c.fires ? 1u : 0u);
        // The recorded columns are the touch's own values whether or not the item fired, so they
        // can be read after a refused tap as well.
        EXPECT_EQ(menu->fetchBeganX(), 100.0f);
        EXPECT_EQ(menu->fetchEndedX(), c.endedAt);
        // Each case builds its menu at the same spot. One left behind would claim the next case's
        // touch too and add a second tap.
        menu->removeFromParent();
    }
}

TEST_F(MenusTest, BeganMenu3FiresAtOnceAndFlagsOnlyTaps) {
    struct Case {
        float to;
        int tapped;
    } cases[] = {{110, 0}, {90, 0}, {109.9f, 1}, {90.1f, 1}, {100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        screen_->taps.clear();
        // This is a global, so a 1 from an earlier case could still be there and make the next
        // expectation pass for the wrong reason.
        scroll_item_tapped = 0;
        TIVBeganMenu3* menu = TIVBeganMenu3::btnAdd(screen_, 100, 500, button(), nullptr);
        frames(1);
        stroke(100, c.to, 500);
        EXPECT_EQ(screen_->taps.size(), 1u) << "the item fired when the finger came down";
        EXPECT_EQ(scroll_item_tapped, c.tapped);
        menu->removeFromParent();
    }
}

// Both limits are exclusive, and a `checkwinsize` of 1 moves the whole band up by 44. With limits
// 100 and 900 that gives 144 and 944, so 145 and 943 fire while 144 and 944 do not.
TEST_F(MenusTest, BeganMenu2FiresOnlyInsideItsBand) {
    struct Case {
        int winsize;
        float y;
        bool fires;
    } cases[] = {
        {0, 100, false}, {0, 101, true}, {0, 899, true}, {0, 900, false}, {1, 101, false},
        {1, 144, false}, {1, 145, true}, {1, 943, true}, {1, 944, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "checkwinsize " << c.winsize << ", y " << c.y);
        screen_->taps.clear();
        checkwinsize = c.winsize;
        // Every y in the cases lies on this tall picture, so a tap that does not fire was refused
        // by the band and not by missing the item.
        TIVButtonImage* tall = button("tall.png");  // 100 x 1000, covers y 12 to 1012
        TIVBeganMenu2* menu = TIVBeganMenu2::btnAdd(screen_, 100, 512, tall, nullptr);
        menu->lowerLimit = 100;
        menu->upperLimit = 900;
        frames(1);
        touchDown(100, c.y);
        touchUp(100, c.y);
        EXPECT_EQ(screen_->taps.size(), c.fires ? 1u : 0u);
        EXPECT_EQ(I5_HEIGHT, c.winsize == 1 ? 44 : 0);
        // A refused tap still selects the item, and the release does not undo it, although the
        // menu itself is back in the waiting state. The next test shows what clears the look.
        EXPECT_EQ(tall->isSelected(), !c.fires) << "outside the band the item keeps its pressed look";
        EXPECT_EQ(menu->getState(), vx::MenuState::Waiting);
        menu->removeFromParent();
    }
}

TEST_F(MenusTest, BeganMenu2ReleasesAStalePressedLookWhenAnotherItemIsTouched) {
    TIVButtonImage* tall = button("tall.png");
    TIVButtonImage* other = button();
    // Item positions are relative to the menu, which stands at x 384: 384 - 284 = 100 and 384 - 84
    // = 300.
    tall->setPosition(-284, 0);  // x 100 in the window
    other->setPosition(-84, 0);  // x 300
    TIVBeganMenu2* menu = TIVBeganMenu2::btnAdd(screen_, 384, 512, tall, other, nullptr);
    menu->lowerLimit = 100;
    menu->upperLimit = 900;
    frames(1);
    // y 950 is on the tall picture but above the upper limit of 900, so the item is pressed
    // without firing and stays selected after the release.
    touchDown(100, 950);
    touchUp(100, 950);
    EXPECT_TRUE(tall->isSelected());
    touchDown(300, 512);
    // Checked before the release: the press on the other item is enough to clear the old one.
    EXPECT_FALSE(tall->isSelected());
    touchUp(300, 512);
    // Exactly one entry also shows that the earlier tap outside the band was not merely delayed.
    ASSERT_EQ(screen_->taps.size(), 1u);
    EXPECT_EQ(screen_->taps[0], other);
}

TEST_F(MenusTest, RecordedPointsFollowTheTouchAndTheMovedXOutlivesIt) {
    BeganMenu* menu = BeganMenu::btnAdd(screen_, 100, 500, button(), nullptr);
    frames(1);
    touchDown(100, 500);
    EXPECT_EQ(menu->fetchLastPoint(), vx::Vec2(100, 500));
    touchMove(120, 510);
    EXPECT_EQ(menu->fetchLastPoint(), vx::Vec2(120, 510));
    // The release is at a different point from the last move, so the ended point can only come
    // from the release itself.
    touchUp(125, 505);
    EXPECT_EQ(menu->fetchEndedPoint(), vx::Vec2(125, 505));
    EXPECT_EQ(menu->fetchEndedX(), 125.0f);
    // This second touch has no move, so began x becomes 90 while moved x stays at 120 from the
    // first touch. Code that reads the moved x must not take it as belonging to the current touch.
    touchDown(90, 500);
    touchUp(90, 500);
    EXPECT_EQ(menu->fetchBeganX(), 90.0f);
    EXPECT_EQ(menu->fetchMovedX(), 120.0f) << "a touch without a move keeps the last moved x";
}

// Packs a variadic call into the first item plus `va_list` that `createWithItems` takes. `I` is
// deduced from the first argument unless the caller names it, as the rows for factories with a
// base item type do. The arguments must end with a null, since the list carries no count.
template <class M, class I>
M* viaList(I* first, ...) {
    va_list list;
    va_start(list, first);
    M* menu = M::createWithItems(first, list);
    va_end(list);
    return menu;
}

// The first half builds through the table's factories and checks order, parent, place and z-order.
// The second half covers the factories that take a `va_list` or an array, where the result is not
// attached to anything.
TEST_F(MenusTest, FactoriesTakeEveryItemUpToTheNull) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        TIVButtonImage* a = button();
        TIVButtonImage* b = button();
        vx::Menu* menu = v.make(screen_, 10, 20, a, b);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->getChildrenCount(), 2u);
        // Children keep the order of the arguments, so an item's index in the call is its index in
        // the menu.
        EXPECT_EQ(menu->getChildren()[0], a);
        EXPECT_EQ(menu->getChildren()[1], b);
        EXPECT_EQ(menu->getPosition(), vx::Vec2(10, 20));
        EXPECT_EQ(menu->getParent(), screen_);
        EXPECT_EQ(menu->getLocalZOrder(), 0);
    }

    // `list` takes two items and `array` is given three below, so each factory has its own
    // expected count.
    struct Case {
        const char* name;
        std::function<vx::Menu*(TIVButtonImage*, TIVButtonImage*)> list;
        std::function<vx::Menu*(TIVArray*)> array;
    } cases[] = {
        {"TIVBeganMenu", [](auto a, auto b) { return viaList<TIVBeganMenu>(a, b, nullptr); },
         [](TIVArray* i) { return TIVBeganMenu::createWithArray(i); }},
        {"TIVBeganMenu2",
         [](auto a, auto b) { return viaList<TIVBeganMenu2, vx::MenuItemImage>(a, b, nullptr); },
         [](TIVArray* i) { return TIVBeganMenu2::createWithArray(i); }},
        {"TIVBeganMenu3", [](auto a, auto b) { return viaList<TIVBeganMenu3>(a, b, nullptr); },
         [](TIVArray* i) { return TIVBeganMenu3::createWithArray(i); }},
        {"TIVBeganMenu4",
         [](auto a, auto b) { return viaList<TIVBeganMenu4, vx::MenuItemImage>(a, b, nullptr); },
         [](TIVArray* i) { return TIVBeganMenu4::createWithArray(i); }},
        {"TIVMoveMenu", [](auto a, auto b) { return viaList<TIVMoveMenu>(a, b, nullptr); },
         [](TIVArray* i) { return TIVMoveMenu::createWithArray(i); }},
        {"BeganMenu", [](auto a, auto b) { return viaList<BeganMenu, vx::MenuItemImage>(a, b, nullptr); },
         [](TIVArray* i) { return BeganMenu::createWithArray(i); }},
        {"TIVMenuPanel", [](auto a, auto b) { return viaList<TIVMenuPanel>(a, b, nullptr); },
         [](TIVArray* i) { return TIVMenuPanel::createWithArray(i); }},
        {"MenuPanel", [](auto a, auto b) { return viaList<MenuPanel, vx::MenuItem>(a, b, nullptr); },
         [](TIVArray* i) { return MenuPanel::createWithArray(i); }},
        {"TIVScrollingMenu",
         [](auto a, auto b) { return viaList<TIVScrollingMenu, vx::MenuItemImage>(a, b, nullptr); },
         [](TIVArray* i) { return TIVScrollingMenu::createWithArray(i); }},
        {"TIVScrollingMenu_MyRequire",
         [](auto a, auto b) { return viaList<TIVScrollingMenu_MyRequire, vx::MenuItemImage>(a, b, nullptr); },
         [](TIVArray* i) { return TIVScrollingMenu_MyRequire::createWithArray(i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::Menu* listed = c.list(button(), button());
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->getChildrenCount(), 2u);
        // The array factory leaves the menu without a parent and at the default place, unlike
        // `btnAdd`, which sets both from its arguments.
        vx::Menu* fromArray = c.array(TIVArray::setObjects(button(), button(), button(), nullptr));
        ASSERT_NE(fromArray, nullptr);
        EXPECT_EQ(fromArray->getChildrenCount(), 3u);
        EXPECT_EQ(fromArray->getParent(), nullptr);
        EXPECT_EQ(fromArray->getPosition(), vx::Vec2(384, 512)) << "a new menu stands at the window's middle";
        // A real item follows the null, so a count of 0 shows that the factory stops at the first
        // null and does not go on to the rest of the list.
        vx::Menu* none = c.list(nullptr, button());
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->getChildrenCount(), 0u) << "a null first item gives an empty menu";
    }
}

// The handlers are called directly on menus that were just created and claimed no touch. The
// dispatcher would not deliver a move or release to such a menu, so this is the only way here to
// reach the check.
TEST_F(MenusTest, ATouchInTheWrongStateIsReportedWithTheClassesOwnSource) {
    struct Case {
        // The name expected in the logged path. It is not always the class name: both scrolling
        // menus report TIVScrollview.
        const char* source;
        vx::Menu* menu;
    } menus[] = {
        {"TIVBeganMenu", TIVBeganMenu::create()},
        {"TIVBeganMenu2", TIVBeganMenu2::create()},
        {"TIVBeganMenu3", TIVBeganMenu3::create()},
        {"TIVBeganMenu4", TIVBeganMenu4::create()},
        {"TIVMoveMenu", TIVMoveMenu::create()},
        {"BeganMenu", BeganMenu::create()},
        {"TIVMenuPanel", TIVMenuPanel::create()},
        {"MenuPanel", MenuPanel::create()},
        {"TIVScrollview", TIVScrollingMenu::create()},
        {"TIVScrollview", TIVScrollingMenu_MyRequire::create()},
    };
    // Pairs a handler's name, as it must appear in both log records, with a pointer to it. Calling
    // a virtual function through a base-class member pointer still reaches the derived class's
    // override. `ccTouchBegan` is absent because waiting is the right state for it.
    struct Handler {
        const char* function;
        void (vx::Menu::*call)(vx::Touch*, vx::Event*);
    } handlers[] = {{"ccTouchMoved", &vx::Menu::ccTouchMoved},
                    {"ccTouchEnded", &vx::Menu::ccTouchEnded},
                    {"ccTouchCancelled", &vx::Menu::ccTouchCancelled}};
    vx::Touch touch;
    touch.setTouchInfo(0, vx::Vec2(10, 1004), vx::Vec2(10, 20));
    for (const Case& m : menus) {
        for (const Handler& h : handlers) {
            SCOPED_TRACE(testing::Message() << m.source << " " << h.function);
            // Emptied before each call, so the two records expected below belong to this handler
            // alone.
            log().clear();
            (m.menu->*h.call)(&touch, nullptr);
            const auto& records = log().records();
            ASSERT_EQ(records.size(), 2u);
            EXPECT_EQ(records[0].text,
                      std::string("Assert failed: [Menu ") + h.function + "] -- invalid state");
            EXPECT_EQ(records[1].level, vx::LogLevel::Error);
            // The prefix stops before the line number, so edits that shift lines in the menu
            // classes do not break the test. `rfind` with position 0 matches only at the start of
            // the text.
            const std::string prefix =
                std::string("jni/../../Classes/") + m.source + " function:" + h.function + " line:";
            EXPECT_EQ(records[1].text.rfind(prefix, 0), 0u) << records[1].text;
            EXPECT_EQ(m.menu->getState(), vx::MenuState::Waiting) << "the handler carries on";
        }
    }
}

}  // namespace
