// The standard menu: placement, item lookup, waiting/tracking states, the activation policy, and
// which touches it refuses (so that lower-priority layers get them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

using namespace vx;

namespace {

using Log = std::vector<std::string>;

// Hears what the menu does not take: targeted at priority 0, swallowing.
class Below : public Layer {
  public:
    // Touches must be enabled explicitly, and one-by-one mode is what delivers them through
    // ccTouchBegan.
    static Below* make(Log* log) {
        auto* l = new Below();
        l->init();
        l->log = log;
        l->setTouchMode(TouchMode::OneByOne);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    // The "below" line is the tests' evidence that the menu refused a touch. Returning true claims
    // the touch.
    bool ccTouchBegan(Touch*, Event*) override {
        log->push_back("below");
        return true;
    }
    Log* log = nullptr;
};

class MenuTest : public vxtest::DirectorTest {
  protected:
    // The activation policy is static, so it is set here and again in TearDown() to keep one
    // test's choice from reaching the next. The scene runs for a frame first, so it has already
    // entered when the layers are added.
    void SetUp() override {
        DirectorTest::SetUp();
        Menu::setActivationPolicy(MenuActivation::OnTouchEnded);
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        frames(1);
        scene->addChild(Below::make(&log), -1);
        layer = Layer::create();
        scene->addChild(layer);
    }
    void TearDown() override {
        Menu::setActivationPolicy(MenuActivation::OnTouchEnded);
        // The handler is static too, and a test's handler may refer to that test's local
        // variables, so it must not outlive the test.
        Menu::setInvalidStateHandler(nullptr);
        DirectorTest::TearDown();
    }
    // A 100 x 50 item centred at `offset` from the window middle.
    MenuItem* item(const char* name, Vec2 offset) {
        MenuItem* i = MenuItem::create();
        i->setName(name);
        i->setContentSize({100, 50});
        i->setPosition(offset);
        i->setCallback([this, name](Ref* sender) {
            log.push_back(std::string("fire ") + name);
            EXPECT_EQ(static_cast<MenuItem*>(sender)->getName(), name);
        });
        return i;
    }
    // Items become children in the order given, and this order decides which of two overlapping
    // items is hit.
    Menu* menuWith(std::vector<MenuItem*> items) {
        Array* a = Array::create();
        for (MenuItem* i : items) a->addObject(i);
        Menu* m = Menu::createWithArray(a);
        layer->addChild(m);
        return m;
    }
    Scene* scene = nullptr;
    Layer* layer = nullptr;
    Log log;
};

// Window middle is (384, 512); item A sits there, item B 200 above.
constexpr float kMidX = 384, kMidY = 512, kBY = 712;

TEST_F(MenuTest, StandsWindowSizedAtTheMiddle) {
    Menu* m = menuWith({});
    // The anchor point is ignored for placement, so this is where the menu's lower left corner
    // stands. The menu therefore reaches beyond the window, and its origin gives items their
    // centred coordinates.
    EXPECT_EQ(m->getPosition(), Vec2(kMidX, kMidY));
    EXPECT_EQ(m->getContentSize(), Size(768, 1024));
    EXPECT_TRUE(m->isIgnoreAnchorPointForPosition());
    MenuItem* a = item("A", {0, 0});
    // (50, 25) is the middle of a 100 x 50 item, so the item is centred on its position.
    m->addChild(a);
    // An item's offset is from the menu's origin, the window middle.
    EXPECT_EQ(a->convertToWorldSpace({50, 25}), Vec2(kMidX, kMidY));
    EXPECT_EQ(m->getState(), kMenuStateWaiting);
}

TEST_F(MenuTest, FiresWhenTheTouchEndsByDefault) {
    Menu* m = menuWith({item("A", {0, 0}), item("B", {0, 200})});
    auto* a = static_cast<MenuItem*>(m->getChildByName("A"));
    auto* b = static_cast<MenuItem*>(m->getChildByName("B"));

    touchDown(kMidX, kMidY);
    EXPECT_EQ(m->getState(), kMenuStateTracking);
    // Pressing only selects and starts tracking; under this policy the callback waits for the
    // release.
    EXPECT_EQ(m->getSelectedItem(), a);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(log.empty());
    touchUp(kMidX, kMidY);
    EXPECT_EQ(log, (Log{"fire A"}));
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(m->getState(), kMenuStateWaiting);

    // Dragging moves the selection; the item under the finger at the end fires.
    log.clear();
    touchDown(kMidX, kMidY);
    // B is 100 wide, so 10 to the right of its centre is still inside.
    touchMove(kMidX + 10, kBY);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    touchUp(kMidX + 10, kBY);
    EXPECT_EQ(log, (Log{"fire B"}));

    // Off every item at the end: nothing fires.
    log.clear();
    touchDown(kMidX, kMidY);
    touchMove(20, 20);
    EXPECT_EQ(m->getSelectedItem(), nullptr);
    touchUp(20, 20);
    EXPECT_TRUE(log.empty());

    // An end with no move reported on the way counts where it lands.
    touchDown(kMidX, kMidY);
    touchUp(kMidX, kBY);
    touchDown(kMidX, kMidY);
    touchUp(20, 20);
    // The first release lands on B and fires it, and the second lands on nothing. The single entry
    // shows that the end position counts, and not the item pressed at the start.
    EXPECT_EQ(log, (Log{"fire B"}));
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
}

TEST_F(MenuTest, BeganPolicyFiresOnDownAndReleaseOnlyUnselects) {
    Menu::setActivationPolicy(MenuActivation::OnTouchBegan);
    Menu* m = menuWith({item("A", {0, 0}), item("B", {0, 200})});
    auto* a = static_cast<MenuItem*>(m->getChildByName("A"));
    touchDown(kMidX, kMidY);
    EXPECT_EQ(log, (Log{"fire A"}));
    EXPECT_TRUE(a->isSelected());
    touchUp(kMidX, kMidY);
    EXPECT_EQ(log, (Log{"fire A"}));
    EXPECT_FALSE(a->isSelected());

    // Dragging onto another item and releasing there fires nothing more.
    touchDown(kMidX, kMidY);
    touchMove(kMidX, kBY);
    touchUp(kMidX, kBY);
    // One entry for each press. The drag moved over B, but under this policy only touching down
    // fires.
    EXPECT_EQ(log, (Log{"fire A", "fire A"}));
}

TEST_F(MenuTest, CancelUnselectsAndNeverFires) {
    for (MenuActivation policy : {MenuActivation::OnTouchEnded, MenuActivation::OnTouchBegan}) {
        Menu::setActivationPolicy(policy);
        log.clear();
        Menu* m = menuWith({item("A", {0, 0})});
        touchDown(kMidX, kMidY);
        touchCancel(kMidX, kMidY);
        // With the began policy the item has fired before the cancel arrives, and the cancel does
        // not take that back.
        EXPECT_EQ(log, policy == MenuActivation::OnTouchBegan ? Log{"fire A"} : Log{});
        EXPECT_EQ(m->getState(), kMenuStateWaiting);
        EXPECT_FALSE(static_cast<MenuItem*>(m->getChildByName("A"))->isSelected());
        // Otherwise the next round would have two items at the same spot, and the older menu could
        // take the touch.
        m->removeFromParent();
    }
}

TEST_F(MenuTest, SwallowsWhatItClaimsAndPassesOnWhatItRefuses) {
    Menu* m = menuWith({item("A", {0, 0})});
    auto* a = static_cast<MenuItem*>(m->getChildByName("A"));
    struct Case {
        const char* name;
        std::function<void()> setUp, undo;
        bool claimed;
    };
    // Each row changes one condition and restores it afterwards, so a refusal has a single cause.
    // The hidden ancestor matters because the menu itself still counts as visible there.
    const Case cases[] = {
        {"on the item", [] {}, [] {}, true},
        {"outside every item", [] {}, [] {}, false},
        {"menu hidden", [&] { m->setVisible(false); }, [&] { m->setVisible(true); }, false},
        {"menu disabled", [&] { m->setEnabled(false); }, [&] { m->setEnabled(true); }, false},
        {"an ancestor hidden", [&] { layer->setVisible(false); }, [&] { layer->setVisible(true); }, false},
        {"item disabled", [&] { a->setEnabled(false); }, [&] { a->setEnabled(true); }, false},
        {"item hidden", [&] { a->setVisible(false); }, [&] { a->setVisible(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.setUp();
        // The item spans x from 334 to 434, so 20 is clearly outside it.
        float x = std::string(c.name) == "outside every item" ? 20 : kMidX;
        touchDown(x, kMidY);
        EXPECT_EQ(log, c.claimed ? Log{} : Log{"below"});
        EXPECT_EQ(m->getState(), c.claimed ? kMenuStateTracking : kMenuStateWaiting);
        // The touch is finished before the condition is undone, so the next row starts from the
        // waiting state. In the claimed row this release fires the item, which is why the log is
        // cleared at the top of the loop.
        touchUp(x, kMidY);
        c.undo();
    }
}

TEST_F(MenuTest, FactoriesTakeTheGivenItems) {
    MenuItem* a = item("A", {0, 0});
    MenuItem* b = item("B", {0, 200});
    EXPECT_EQ(Menu::createWithItem(a)->getChildrenCount(), 1u);
    // A node can have only one parent, so the item must leave this menu before another takes it.
    a->removeFromParent();
    // The argument list ends at the first null pointer, which makes a lone nullptr an empty menu.
    EXPECT_EQ(Menu::createWithItems(a, b, nullptr)->getChildrenCount(), 2u);
    a->removeFromParent();
    EXPECT_EQ(Menu::createWithItems(a, nullptr)->getChildrenCount(), 1u);
    EXPECT_EQ(Menu::createWithItems(nullptr)->getChildrenCount(), 0u);
}

TEST_F(MenuTest, EmptyMenuClaimsNothing) {
    Menu* m = Menu::create();
    layer->addChild(m);
    touchDown(kMidX, kMidY);
    EXPECT_EQ(log, (Log{"below"}));
    EXPECT_EQ(m->getState(), kMenuStateWaiting);
    touchUp(kMidX, kMidY);
}

TEST_F(MenuTest, LookupTakesTheFirstFittingItemInChildOrder) {
    Menu* m = menuWith({item("first", {0, 0}), item("second", {0, 0})});
    // Hit boxes are each item's own content rectangle, so a scaled item is hit where it shows.
    MenuItem* big = item("big", {0, -300});
    // Doubled, the box reaches 100 to each side of its centre instead of 50, so the touch 90 to
    // the right hits only if scale is taken into account.
    big->setScale(2);
    m->addChild(big);
    touchDown(kMidX, kMidY);
    touchUp(kMidX, kMidY);
    touchDown(kMidX + 90, kMidY - 300);  // inside the doubled box only
    touchUp(kMidX + 90, kMidY - 300);
    EXPECT_EQ(log, (Log{"fire first", "fire big"}));

    // A child placed before by z-order comes first.
    log.clear();
    // Added last but sorted first by its z-order of -1, so it wins over both items at this spot.
    m->addChild(item("front", {0, 0}), -1);
    touchDown(kMidX, kMidY);
    touchUp(kMidX, kMidY);
    EXPECT_EQ(log, (Log{"fire front"}));
}

TEST_F(MenuTest, EventsOutOfStateAreReportedAndHandledAnyway) {
    std::vector<std::string> reports;
    Menu::setInvalidStateHandler([&](Menu*, const char* message) { reports.push_back(message); });
    Menu* m = menuWith({item("A", {0, 0})});
    RefPtr<Touch> t(new Touch());
    // The new Touch starts with one reference and the RefPtr adds another. Releasing the first
    // leaves the RefPtr as sole owner.
    t->release();
    t->setTouchInfo(3, Director::instance().convertToUI({kMidX, kMidY}), {kMidX, kMidY});
    // The handlers are called directly with no touch begun, so each finds the menu waiting. The
    // move must not switch it to tracking, or the end would not be reported.
    m->ccTouchMoved(t, nullptr);
    m->ccTouchEnded(t, nullptr);
    m->ccTouchCancelled(t, nullptr);
    EXPECT_EQ(reports, (std::vector<std::string>{"[Menu ccTouchMoved] -- invalid state",
                                                 "[Menu ccTouchEnded] -- invalid state",
                                                 "[Menu ccTouchCancelled] -- invalid state"}));
    // The moved handler went on and selected the item under the touch; ended then fired it.
    EXPECT_EQ(log, (Log{"fire A"}));
    EXPECT_EQ(m->getState(), kMenuStateWaiting);
}

// With the began policy the callback runs in the middle of the menu's own touch handling. The menu
// must drop the removed item from its selection, or the later release would use an item that may
// no longer exist.
TEST_F(MenuTest, ItemRemovedByItsOwnCallback) {
    Menu::setActivationPolicy(MenuActivation::OnTouchBegan);
    Menu* m = menuWith({item("A", {0, 0})});
    auto* a = static_cast<MenuItem*>(m->getChildByName("A"));
    a->setCallback([&](Ref*) {
        log.push_back("gone");
        a->removeFromParent();
    });
    touchDown(kMidX, kMidY);
    EXPECT_EQ(m->getSelectedItem(), nullptr);
    touchUp(kMidX, kMidY);
    EXPECT_EQ(log, (Log{"gone"}));
    EXPECT_EQ(m->getState(), kMenuStateWaiting);
}

TEST_F(MenuTest, RowAndColumnLayoutsUseScaledSizes) {
    MenuItem* wide = item("wide", {0, 0});
    MenuItem* small = item("small", {0, 0});
    small->setContentSize({50, 20});
    small->setScaleX(2);
    small->setScaleY(3);
    Menu* m = menuWith({wide, small});
    m->alignItemsHorizontallyWithPadding(10);  // total 100 + 10 + 100
    // The row is 210 wide and centred, so it starts at -105. The first item's centre lies 50
    // further on, at -55, and the last one's 50 before the right end, at 55.
    EXPECT_EQ(wide->getPosition(), Vec2(-55, 0));
    EXPECT_EQ(small->getPosition(), Vec2(55, 0));
    m->alignItemsVerticallyWithPadding(10);  // total 50 + 10 + 60
    // The column is 120 tall and fills from the top, at 60. The first centre is 60 - 25 = 35, and
    // the last is -60 + 30 = -30.
    EXPECT_EQ(wide->getPosition(), Vec2(0, 35));
    EXPECT_EQ(small->getPosition(), Vec2(0, -30));
    m->alignItemsHorizontally();  // padding 5
    // 100 + 5 + 100 makes 205, so the row starts at -102.5 and the first centre is at -52.5.
    EXPECT_EQ(wide->getPosition(), Vec2(-52.5f, 0));
}

TEST_F(MenuTest, ColourAndOpacityReachTheItems) {
    Menu* m = menuWith({item("A", {0, 0})});
    // Set on the menu after the item was added, so the values must be passed on to existing
    // children.
    m->setOpacity(128);
    m->setColor({10, 20, 30});
    EXPECT_EQ(m->getChildByName("A")->getOpacity(), 128);
    EXPECT_EQ(m->getChildByName("A")->getColor(), Color3B(10, 20, 30));
}

}  // namespace
