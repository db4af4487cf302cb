// The ActionManager: it keeps targets alive while they have actions, pauses and resumes targets,
// finds and removes actions by tag, and leaves actions added during an update for the next one.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/LogCapture.h"

using namespace vx;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Reports its own destruction through a flag of the test, which shows when the last reference
// goes. The flag has to outlive the node, so tests declare it first.
struct Tracked : Node {
    explicit Tracked(bool* gone) : gone_(gone) {}
    ~Tracked() override { *gone_ = true; }
    bool* gone_;
};

class ManagerTest : public ::testing::Test {
  protected:
    // Removing the actions can leave targets waiting in the pool, so the drain has to come second.
    void TearDown() override {
        manager->removeAllActions();
        AutoreleasePool::instance().drain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) manager->update(kFrame);
    }
    RefPtr<ActionManager> manager = ActionManager::create();
    RefPtr<Node> node = Node::create();
};

TEST_F(ManagerTest, ATargetLivesWhileItHasActionsAndGoesAfterwards) {
    bool gone = false;
    // An object made with new belongs to its creator, hence the explicit release() below. From
    // then on n is only valid while the manager or the pool holds the node.
    Node* n = new Tracked(&gone);
    manager->addAction(MoveBy::create(0.5f, Vec2(10, 0)), n, false);
    n->release();  // the creator lets go; the manager still holds it
    AutoreleasePool::instance().drain();
    // One frame short of the 30 that 0.5 s takes: the node must still be alive, at 10 * 29/30 =
    // 29/3.
    frames(29);
    EXPECT_FALSE(gone);
    EXPECT_NEAR(n->getPositionX(), 29.0f / 3, 1e-3);
    frames(1);
    // The manager's reference may go through the pool when the action ends, so the flag is read
    // only after a drain.
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(gone);
}

TEST_F(ManagerTest, RemovingEverythingFromATargetReleasesItOnlyAtTheNextDrain) {
    bool gone = false;
    Node* n = new Tracked(&gone);
    // This action never ends by itself, so only the removal below can make the manager let go.
    manager->addAction(RepeatForever::create(RotateBy::create(1, 90)), n, false);
    n->release();
    manager->removeAllActionsFromTarget(n);
    EXPECT_FALSE(gone);  // still usable by whoever called in
    EXPECT_EQ(n->getRotation(), 0);
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(gone);
}

TEST_F(ManagerTest, PausedTargetsDoNotAdvanceAndResumeWhereTheyWere) {
    manager->addAction(MoveTo::create(1, Vec2(60, 0)), node.get(), false);
    RefPtr<Node> second = Node::create();
    manager->addAction(MoveTo::create(1, Vec2(60, 0)), second.get(), true);  // starts paused
    frames(10);
    manager->pauseTarget(node.get());
    EXPECT_TRUE(manager->isTargetPaused(node.get()));
    frames(20);
    // Ten frames at 1 unit each; the 20 paused frames add nothing. After resuming, five more bring
    // it to 15, while the second node, paused from the start, reaches 5.
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_EQ(second->getPositionX(), 0);
    manager->resumeTarget(node.get());
    manager->resumeTarget(second.get());
    frames(5);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(second->getPositionX(), 5, 1e-3);
}

// a and b share tag 3, so the order of adding decides which is found. Removing by tag takes one
// action at a time, and b becomes the match once a is gone.
TEST_F(ManagerTest, TagsFindAndRemoveTheFirstMatchOnly) {
    Action* a = MoveBy::create(1, Vec2(60, 0));
    Action* b = RotateBy::create(1, 60);
    Action* c = FadeOut::create(1);
    a->setTag(3);
    b->setTag(3);
    c->setTag(4);
    for (Action* x : {a, b, c}) manager->addAction(x, node.get(), false);
    EXPECT_EQ(manager->getActionByTag(3, node.get()), a);
    EXPECT_EQ(manager->getActionByTag(9, node.get()), nullptr);
    manager->removeActionByTag(3, node.get());
    EXPECT_EQ(manager->getActionByTag(3, node.get()), b);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 2u);
    // Removal by pointer needs no target, and it comes before the first update, so the opacity
    // must still be full at the end.
    manager->removeAction(c);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0);  // a was removed before it moved
    EXPECT_NEAR(node->getRotation(), 30, 1e-3);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ManagerTest, ActionsAddedDuringAnUpdateFirstAdvanceOnTheNextOne) {
    RefPtr<Node> late = Node::create();
    // The callback adds to the node whose actions are being stepped and also brings in a new
    // target, so both the action list and the target list grow in the middle of an update.
    manager->addAction(CallFunc::create([&] {
                           manager->addAction(MoveTo::create(1, Vec2(60, 0)), node.get(), false);
                           manager->addAction(MoveTo::create(1, Vec2(60, 0)), late.get(), false);
                       }),
                       node.get(), false);
    frames(1);
    // If the new actions were stepped in the same update, both nodes would already be at 1 here
    // and at 2 after the next frame.
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(late->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
    EXPECT_NEAR(late->getPositionX(), 1, 1e-4);
}

TEST_F(ManagerTest, TheSameActionTwiceOnOneTargetIsRefused) {
    vxtest::LogCapture logs;
    Action* a = MoveBy::create(1, Vec2(60, 0));
    manager->addAction(a, node.get(), false);
    manager->addAction(a, node.get(), false);
    manager->addAction(nullptr, node.get(), false);
    manager->addAction(a, nullptr, false);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 1u);
    // One line for each refused call: the repeated action, the null action and the null target.
    EXPECT_EQ(logs.count("ActionManager"), 3u);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);  // stepped once per frame, not twice
}

TEST_F(ManagerTest, RemovingAnActionStopsIt) {
    RefPtr<Node> sprite = Node::create();
    sprite->setContentSize(Size(100, 100));
    Action* waves = Waves3D::create(1, GridSize(4, 4), 2, 10);
    manager->addAction(waves, sprite.get(), false);
    frames(10);
    // Fatal on failure, because the lines below go through this pointer. The grid comes from the
    // running action; nothing else here sets one.
    ASSERT_NE(sprite->getGrid(), nullptr);
    EXPECT_TRUE(sprite->getGrid()->isActive());
    // The action is only 10 frames into its second, so the grid is still active. Removal has to
    // stop the action properly, or the node would keep its active grid with nothing left to switch
    // it off.
    manager->removeAction(waves);
    EXPECT_FALSE(sprite->getGrid()->isActive());  // stopped: the node is drawn plainly again
    EXPECT_EQ(waves->getTarget(), nullptr);
}

}  // namespace
