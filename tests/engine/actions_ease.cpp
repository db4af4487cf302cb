// Easings: one mid-point per family against the closed formulas, exact ends, and the linear base
// forms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using namespace vx;

namespace {

using Wrap = std::function<ActionInterval*(ActionInterval*)>;

// One row of the table. The mid-point test uses `t` and `expected`, while the test of the ends
// uses the wrapper alone and supplies 0 and 1 itself.
struct EaseCase {
    const char* name;
    // Builds a new ease around the given action on each call, so a row can be run several times
    // without sharing state.
    Wrap wrap;
    float t;
    double expected;  // eased time
};

// Runs without a Director: tests start and update actions by hand, or step a manager of their own.
class EaseTest : public ::testing::Test {
  protected:
    // The create functions leave their objects to the autorelease pool. No frame loop runs here to
    // empty it, so the fixture does.
    void TearDown() override { AutoreleasePool::instance().drain(); }

    // The eased time, read off a 0 -> 1000 move so the whole path (ease -> inner update) is used.
    double eased(const Wrap& wrap, float t) {
        // The node is shared by the calls in a loop, so it must return to 0 before the move starts
        // and takes its starting point.
        node->setPosition(0, 0);
        ActionInterval* a = wrap(MoveTo::create(2, Vec2(1000, 0)));
        a->startWithTarget(node.get());
        // update() takes a fraction of the action, not seconds, so the 2 s length does not affect
        // the result. With EaseIn at rate 2 and t = 0.5, x becomes 250 and the function returns
        // 0.25.
        a->update(t);
        return node->getPositionX() / 1000.0;
    }

    RefPtr<Node> node = Node::create();
};

// Enters the expected values of the back eases. For EaseBackIn at 0.5 the row gives 0.25 *
// (2.70158 * 0.5 - 1.70158), about -0.088, which is the pull below the start.
const double kBackS = 1.70158;
// The pieces join at height 1, because 2.75 squared is 7.5625. At t = 0.5 the second piece
// applies: 0.5 - 1.5 / 2.75 is about -0.04545, and 7.5625 times its square plus 0.75 gives
// 0.765625, the number used in several rows below.
double bounce(double t) {  // the 7.5625 parabola pieces, written out independently
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

// Times are picked so that most results can be worked out by hand. EaseOut at rate 2 gives the
// square root of 0.25, which is 0.5. EaseInOut at rate 3 gives half of (2 * 0.25) cubed, which is
// 0.0625. EaseElasticOut at 0.1 gives 1 + 0.5 * sin(30 degrees) = 1.25. The in-out curves have a
// row for each half where the two halves use different branches worth checking.
const EaseCase kCases[] = {
    {"EaseIn rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.5f, 0.25},
    {"EaseIn rate 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.5f, 0.125},
    {"EaseOut rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.25f, 0.5},
    {"EaseInOut rate 2, first half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.25f, 0.125},
    {"EaseInOut rate 2, second half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.75f,
     0.875},
    {"EaseInOut rate 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.25f, 0.0625},
    {"EaseBackIn pulls back", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f,
     0.25 * ((kBackS + 1) * 0.5 - kBackS)},
    {"EaseBackOut overshoots", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f,
     0.25 * ((kBackS + 1) * -0.5 + kBackS) + 1},
    {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.25f,
     0.25 * ((kBackS * 1.525 + 1) * 0.5 - kBackS * 1.525) / 2},
    {"EaseBackInOut, second half", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.75f,
     0.25 * ((kBackS * 1.525 + 1) * -0.5 + kBackS * 1.525) / 2 + 1},
    {"EaseElasticOut default period", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.1f,
     1.25},
    {"EaseElasticIn default period", [](ActionInterval* a) { return EaseElasticIn::create(a); }, 0.9f, -0.25},
    {"EaseElasticIn period 0.6", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.6f); }, 0.9f,
     0.25},
    {"EaseElasticInOut default period", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.75f,
     1 + 0.5 / 32 * std::sin((0.5 - 0.075) * 2 * M_PI / 0.3)},
    {"EaseElasticInOut period 0 means 0.45", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0); },
     0.75f, 1 + 0.5 / 32 * std::sin((0.5 - 0.1125) * 2 * M_PI / 0.45)},
    {"EaseElastic base is linear", [](ActionInterval* a) { return EaseElastic::create(a); }, 0.3f, 0.3},
    {"EaseBounce base is linear", [](ActionInterval* a) { return EaseBounce::create(a); }, 0.3f, 0.3},
    {"EaseBounceOut first arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.2f, 0.3025},
    {"EaseBounceOut second arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625},
    {"EaseBounceOut last arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.95f,
     bounce(0.95)},
    {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.5f, 1 - 0.765625},
    {"EaseBounceInOut, first half", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.25f,
     (1 - 0.765625) / 2},
    {"EaseBounceInOut, second half", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.75f,
     0.765625 / 2 + 0.5},
    {"ActionEase base is linear", [](ActionInterval* a) { return ActionEase::create(a); }, 0.6f, 0.6},
};

TEST_F(EaseTest, MidPointsFollowEachFamilysCurve) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The tolerance of 2e-5 equals 0.02 units on the 1000 unit move, which leaves room for the
        // float time and position.
        EXPECT_NEAR(eased(c.wrap, c.t), c.expected, 2e-5);
    }
}

TEST_F(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(eased(c.wrap, 0), 0, 1e-6);
        // Some curves do not reach 1 by formula alone: the default elastic-out expression gives 1
        // + 0.5 / 1024, about 1.0005, at t = 1. That is far outside 1e-6, so the ends need
        // handling of their own.
        EXPECT_NEAR(eased(c.wrap, 1), 1, 1e-6);
    }
}

TEST_F(EaseTest, EasedActionsRunForTheInnerDurationThroughTheManager) {
    RefPtr<ActionManager> manager = ActionManager::create();
    node->setPosition(0, 0);
    // The ease is given no length, so the manager has to get 0.5 s from the wrapped move. That is
    // 30 frames: still running after 29, removed on the next.
    manager->addAction(EaseBounceOut::create(MoveTo::create(0.5f, Vec2(300, 0))), node.get(), false);
    for (int i = 0; i < 29; ++i) manager->update(1.0f / 60);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 1u);
    manager->update(1.0f / 60);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(300, 0));
}

TEST_F(EaseTest, OpacityStaysInRangeUnderOvershootingEases) {
    node->setOpacity(250);
    ActionInterval* a = EaseBackOut::create(FadeTo::create(1, 255));
    a->startWithTarget(node.get());
    // The eased time is about 1.099, so a fade from 250 to 255 works out at roughly 255.5 and has
    // to be held at the limit.
    a->update(0.6f);  // the back curve is above 1 here
    EXPECT_EQ(node->getOpacity(), 255);
    a = EaseBackIn::create(FadeOut::create(1));
    // Set before the action starts, so the low opacity is in place when the fade begins.
    node->setOpacity(3);
    a->startWithTarget(node.get());
    // The eased time is about -0.046. Both bounds are checked because a value leaving the range
    // must neither pass 255 nor reappear as a small number.
    a->update(0.2f);  // below 0: the fade would go above its start
    EXPECT_LE(node->getOpacity(), 255);
    EXPECT_GE(node->getOpacity(), 3);
}

}  // namespace
