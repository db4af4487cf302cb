// The general button menu: it fires the item when the finger comes down, release only clears the
// pressed look; plain engine menus do the same. Touches go through the real GLView and dispatcher.
#include <gtest/gtest.h>

#include "Classes/TIVActionEffects.h"
#include "Classes/TIVArray.h"
#include "Classes/TIVButton.h"
#include "Classes/TIVButtonImage.h"
#include "Classes/TIVMoveBy.h"
#include "engine/base/Array.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "support/GameTestSupport.h"

namespace {

// A scene layer that owns the buttons, counts their callbacks and, as an ordinary touch layer at
// priority 0, sees every touch no menu swallowed.
class Screen : public vx::Layer {
  public:
    static Screen* create() {
        auto* s = new Screen();
        s->init();
        s->autorelease();
        s->setTouchMode(vx::TouchMode::OneByOne);
        s->setSwallowsTouches(false);
        s->setTouchEnabled(true);
        return s;
    }
    void onTap(vx::Ref* sender) { taps.push_back(sender); }
    // Returning false refuses the touch, so the layer gets no move or end for it. The counter thus
    // grows by one for each finger that comes down and gets past the menus.
    bool ccTouchBegan(vx::Touch*, vx::Event*) override {
        ++touchesSeen;
        return false;
    }
    std::vector<vx::Ref*> taps;
    int touchesSeen = 0;
};

// The screen is both the parent of the menus and the target of their callbacks, so taps holds what
// was fired and touchesSeen what was let through.
class Buttons : public vxtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        makeImage("button.png", 40, 30);
        makeImage("button_pressed.png", 40, 30);
        makeImage("tall.png", 10, 60);
        vx::Scene* scene = vx::Scene::create();
        screen_ = Screen::create();
        scene->addChild(screen_);
        runScene(scene);
    }
    // Makes an unattached item that reports to the screen. The pressed picture is always 40 by 30;
    // only the normal one can be chosen.
    TIVButtonImage* item(const char* normal = "button.png") {
        return TIVButtonImage::imageAdd(normal, "button_pressed.png", screen_,
                                        vx_menu_selector(Screen::onTap));
    }
    Screen* screen_ = nullptr;
};

TEST_F(Buttons, FiresTheMomentTheFingerComesDownAndNotOnRelease) {
    TIVButtonImage* play = item();
    TIVButton* menu = TIVButton::btnAdd(play, screen_, 200, 300, nullptr);
    frames(1);  // on stage: registered with touch dispatch

    // The item is centred on the menu's position, so its 40 by 30 area covers x from 180 to 220
    // and y from 285 to 315, and (210, 310) lies inside.
    touchDown(210, 310);
    ASSERT_EQ(screen_->taps.size(), 1u);
    EXPECT_EQ(screen_->taps[0], play);
    EXPECT_TRUE(play->isSelected());
    EXPECT_EQ(menu->getState(), vx::MenuState::Tracking);
    EXPECT_EQ(screen_->touchesSeen, 0) << "the menu swallows the touch it claims";

    // Lifting the finger only returns the menu to Waiting and clears the selection, so the tap
    // count stays at one.
    touchUp(210, 310);
    EXPECT_EQ(screen_->taps.size(), 1u);
    EXPECT_FALSE(play->isSelected());
    EXPECT_EQ(menu->getState(), vx::MenuState::Waiting);
}

TEST_F(Buttons, DraggingOffAndBackFiresNothingMore) {
    TIVButtonImage* play = item();
    TIVButton::btnAdd(play, screen_, 200, 300, nullptr);
    frames(1);
    touchDown(200, 300);
    // Leaving the item clears its pressed look but the menu keeps tracking the touch, so coming
    // back selects the item again. Neither move runs the callback, and the single tap is the one
    // from the first contact.
    touchMove(400, 600);
    EXPECT_FALSE(play->isSelected());
    touchMove(205, 305);
    EXPECT_TRUE(play->isSelected());
    touchUp(205, 305);
    EXPECT_EQ(screen_->taps.size(), 1u);

    touchDown(200, 300);
    // The second tap was already counted when the finger came down; a cancel cannot take it back
    // and only clears the look.
    touchCancel(200, 300);
    EXPECT_EQ(screen_->taps.size(), 2u);
    EXPECT_FALSE(play->isSelected());
}

TEST_F(Buttons, ATouchOutsideEveryItemIsRefusedAndReachesLowerLayers) {
    TIVButton::btnAdd(item(), screen_, 200, 300, nullptr);
    TIVButton::btnAddWithArray(vx::Array::create());                     // not attached: never sees anything
    screen_->addChild(TIVButton::btnAddWithArray(vx::Array::create()));  // an empty menu claims nothing
    frames(1);
    touchDown(600, 900);
    touchUp(600, 900);
    EXPECT_TRUE(screen_->taps.empty());
    // The screen counts one touch and not two, because it refuses the touch at its start and never
    // hears of the release.
    EXPECT_EQ(screen_->touchesSeen, 1);
}

TEST_F(Buttons, PlainEngineMenusFireOnTouchBeganToo) {
    // The control case uses no toolkit class, which shows that firing on contact is the engine
    // menu's own behaviour and not something TIVButton adds.
    auto* plain = vx::MenuItemImage::create("button.png", "button_pressed.png", screen_,
                                            vx_menu_selector(Screen::onTap));
    vx::Menu* menu = vx::Menu::createWithItem(plain);
    menu->setPosition(500, 500);
    screen_->addChild(menu);
    frames(1);
    touchDown(500, 500);
    EXPECT_EQ(screen_->taps.size(), 1u);
    touchUp(500, 500);
    EXPECT_EQ(screen_->taps.size(), 1u);
}

TEST_F(Buttons, FactoriesHoldOnlyTheFirstItem) {
    TIVButtonImage* first = item();
    TIVButtonImage* second = item();
    // The list accepts several items, but only the first becomes a child. The second is left
    // without a parent, so a caller who wants it shown has to add it separately or use
    // btnAddWithArray.
    TIVButton* menu = TIVButton::btnAdd(first, screen_, 10, 20, second, nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getChildren()[0], first);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(menu->getPosition(), vx::Vec2(10, 20));
    EXPECT_EQ(menu->getParent(), screen_);
    EXPECT_EQ(menu->getLocalZOrder(), 0);

    // Without a position the menu stays where a new menu stands: the middle of the window.
    TIVButton* parentFirst = TIVButton::btnAdd(screen_, item(), item(), nullptr);
    EXPECT_EQ(parentFirst->getChildrenCount(), 1u);
    // Half of the 768 by 1024 window is (384, 512). The order of parent and item in the arguments
    // makes no difference to this.
    EXPECT_EQ(parentFirst->getPosition(), vx::Vec2(384, 512));
    EXPECT_EQ(parentFirst->getParent(), screen_);
    TIVButton* itemFirst = TIVButton::btnAdd(item(), screen_, nullptr);
    EXPECT_EQ(itemFirst->getPosition(), vx::Vec2(384, 512));
    EXPECT_EQ(itemFirst->getParent(), screen_);

    // The array form is the one that takes every item, but it does not attach the menu; the caller
    // does that.
    TIVArray* items = TIVArray::setObjects(item(), item(), item(), nullptr);
    TIVButton* all = TIVButton::btnAddWithArray(items);
    EXPECT_EQ(all->getChildrenCount(), 3u);
    EXPECT_EQ(all->getParent(), nullptr);
}

TEST_F(Buttons, RowAndColumnLayoutsCentreScaledItemsOnTheOrigin) {
    TIVButtonImage* a = item();
    TIVButtonImage* b = item("tall.png");
    TIVButtonImage* c = item();
    b->setScale(2);  // 20 x 120 on screen
    TIVButton* menu = TIVButton::btnAddWithArray(TIVArray::setObjects(a, b, c, nullptr));

    // Widths 40 + 20 + 40 and two gaps of 5: 110 across, from -55.
    menu->alignItemsHorizontallyWithPadding(5);
    // Positions are item centres: a is at -55 + 20 = -35, b at -55 + 40 + 5 + 10 = 0 and c at 35.
    // The scaled width of b counts, not its plain 10.
    EXPECT_EQ(a->getPosition(), vx::Vec2(-35, 0));
    EXPECT_EQ(b->getPosition(), vx::Vec2(0, 0));
    EXPECT_EQ(c->getPosition(), vx::Vec2(35, 0));
    // Without gaps the row is 100 wide and starts at -50, which puts the centre of a at -30.
    menu->alignItemsHorizontallyWithPadding(0);
    EXPECT_EQ(a->getPosition(), vx::Vec2(-30, 0));
    // The form without an argument matches the result for a padding of 5, so 5 is its default gap.
    menu->alignItemsHorizontally();
    EXPECT_EQ(a->getPosition(), vx::Vec2(-35, 0));

    // Heights 30 + 120 + 30 and two gaps of 10: 200 high, from +100, first child on top.
    menu->alignItemsVerticallyWithPadding(10);
    // Counting down from the top, a is at 100 - 15 = 85, b at 100 - 30 - 10 - 60 = 0 and c at -85.
    EXPECT_EQ(a->getPosition(), vx::Vec2(0, 85));
    EXPECT_EQ(b->getPosition(), vx::Vec2(0, 0));
    EXPECT_EQ(c->getPosition(), vx::Vec2(0, -85));
    // The default gap is 5 here too: the column is 190 high, so a sits at 95 - 15 = 80.
    menu->alignItemsVertically();
    EXPECT_EQ(a->getPosition(), vx::Vec2(0, 80));
    EXPECT_EQ(c->getPosition(), vx::Vec2(0, -80));
}

TEST_F(Buttons, HiddenDisabledOrUnregisteredMenusLetTouchesThrough) {
    // Each change is made after the menu is on stage, so it must take effect on a menu that
    // already receives touches. The last case hides the parent and leaves the menu's own flag
    // alone.
    struct Case {
        const char* name;
        void (*change)(TIVButton*);
    } cases[] = {
        {"hidden", [](TIVButton* m) { m->applyHidden(true); }},
        {"disabled", [](TIVButton* m) { m->applyEnabled(false); }},
        {"touch off", [](TIVButton* m) { m->applyTouchEnabled(false); }},
        {"parent hidden", [](TIVButton* m) { m->getParent()->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own holder, so hiding the parent does not affect the screen that
        // counts the touches.
        vx::Layer* holder = vx::Layer::create();
        screen_->addChild(holder);
        TIVButton* menu = TIVButton::btnAdd(item(), holder, 100, 100, nullptr);
        frames(1);
        c.change(menu);
        // The counter runs on across the cases, so each one compares with the value before its own
        // touch.
        const int seen = screen_->touchesSeen;
        touchDown(100, 100);
        touchUp(100, 100);
        EXPECT_TRUE(screen_->taps.empty());
        EXPECT_EQ(screen_->touchesSeen, seen + 1);
        // Removing the holder takes the menu off stage, and the frame after it lets that settle
        // before the next case touches the same spot.
        holder->removeFromParent();
        frames(1);
    }
}

TEST_F(Buttons, InstanceOperationsReadAndWriteTheMenu) {
    TIVButton* menu = TIVButton::btnAdd(item(), screen_, 10, 20, nullptr);
    EXPECT_TRUE(menu->fetchIgnoreAnchorePoint()) << "a new menu ignores its anchor";
    // As with images, the setter inverts and the getter does not, so applying true makes the
    // fetched value false.
    menu->applyIgnoreAnchorePoint(true);
    EXPECT_FALSE(menu->fetchIgnoreAnchorePoint());
    menu->applyPositionX(30);
    menu->applyPositionY(40);
    EXPECT_EQ(menu->fetchPositionX(), 30.0f);
    EXPECT_EQ(menu->fetchPositionY(), 40.0f);
    // Alpha wraps here too: 355 - 256 = 99.
    menu->applyAlpha(256.0f + 99);
    EXPECT_EQ(menu->fetchAlpha(), 99.0f);
    menu->applyTag(4);
    EXPECT_EQ(menu->fetchTag(), 4);
    menu->applyScaleY(0.5f);
    EXPECT_EQ(menu->fetchScaleY(), 0.5f);
    menu->applyRotation(12);
    EXPECT_EQ(menu->fetchRotation(), 12.0f);
    // The menu measures as the whole window, not as the 40 by 30 item it holds.
    EXPECT_EQ(menu->fetchWidth(), 768.0f);
    EXPECT_EQ(menu->fetchHeight(), 1024.0f);
    EXPECT_TRUE(menu->fetchEnable());
    EXPECT_TRUE(menu->fetchTouchEnable());
    menu->applyAction(TIVMoveBy::applyMove(1, 5, 5));
    EXPECT_EQ(menu->fetchRunAction(), 1u);

    // The entry effects take menus and their items as they take sprites.
    TIVActionEffects::TIVEntryAction(menu, 0.5f, ExitToTop);
    // Children are stored as plain nodes, so the item is cast to the type that the effect should
    // receive.
    TIVActionEffects::TIVEntryAction(static_cast<vx::MenuItem*>(menu->getChildren()[0]), EntryPulse);
    // The menu runs its move and its exit effect. The pulse runs on the item and does not add to
    // the menu's count.
    EXPECT_EQ(menu->fetchRunAction(), 2u);
}

TEST_F(Buttons, ATouchInTheWrongStateIsReportedWithTheMenusOwnSource) {
    TIVButton* menu = TIVButton::btnAdd(item(), screen_, 10, 20, nullptr);
    vx::Touch touch;
    // Both points mean the same spot, with y measured from opposite edges of the window: 1024 - 20
    // = 1004.
    touch.setTouchInfo(0, vx::Vec2(10, 1004), vx::Vec2(10, 20));
    struct Case {
        const char* function;
        // The handlers are named through the engine's base class, yet the log must carry the
        // TIVButton path. That shows the menu reports from its own source even when called as a
        // plain Menu.
        void (vx::Menu::*handler)(vx::Touch*, vx::Event*);
    } cases[] = {{"ccTouchMoved", &vx::Menu::ccTouchMoved},
                 {"ccTouchEnded", &vx::Menu::ccTouchEnded},
                 {"ccTouchCancelled", &vx::Menu::ccTouchCancelled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // No touch has begun, so the menu is in Waiting, and a move, end or cancel arriving now is
        // out of order.
        log().clear();
        (menu->*c.handler)(&touch, nullptr);
        const auto& records = log().records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].text, std::string("Assert failed: [Menu ") + c.function + "] -- invalid state");
        EXPECT_EQ(records[1].level, vx::LogLevel::Error);
        // Searching backwards from position 0 can only match at the start, so this tests a prefix
        // and leaves the line number open.
        EXPECT_EQ(records[1].text.rfind(
                      std::string("jni/../../Classes/TIVButton function:") + c.function + " line:", 0),
                  0u)
            << records[1].text;
        EXPECT_EQ(menu->getState(), vx::MenuState::Waiting) << "the handler carries on";
    }
}

}  // namespace
