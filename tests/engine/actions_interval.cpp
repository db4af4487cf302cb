// Interval and instant actions: end states, mid-points, start values taken at start, timing in
// frames, the short way of RotateTo and the jump arc.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using namespace vx;

namespace {

// The tests count time in these steps: an action of 0.5 s takes 30 of them and one of a second
// takes 60.
constexpr float kFrame = 1.0f / 60.0f;

// Gives each test its own manager and node, and two ways to drive an action. run() with frames()
// goes through the manager, so timing and removal are part of what is tested; at() goes round the
// manager and looks at a single point of the curve.
class IntervalTest : public ::testing::Test {
  protected:
    // The actions go first, so that the manager gives up its targets, and the drain then frees
    // what waits in the pool. The other way round, objects released by the removal would stay in
    // the pool for the next test.
    void TearDown() override {
        manager->removeAllActions();
        AutoreleasePool::instance().drain();
    }
    void run(Action* a) { manager->addAction(a, node.get(), false); }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) manager->update(dt);
    }
    // Starts the action on the node and applies time t directly.
    void at(Action* a, float t) {
        // The start has to come before the update, because the start values are read from the node
        // there. Here t is a fraction of the duration, not seconds: 0.25 on a MoveBy of 2 s is a
        // quarter of the way. The manager doesn't know the action, so it neither counts nor
        // removes it.
        a->startWithTarget(node.get());
        a->update(t);
    }

    RefPtr<ActionManager> manager = ActionManager::create();
    RefPtr<Node> node = Node::create();
};

// One row of the end-state table. make is a function rather than a ready action, so each action is
// created only when its row runs, after prepare has set the node up. check runs twice, so it must
// only read the node.
struct EndCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<Action*()> make;
    std::function<void(Node*)> check;
};

TEST_F(IntervalTest, EachActionEndsInItsExactEndStateAndIsRemoved) {
    const EndCase cases[] = {
        {"MoveTo", [](Node* n) { n->setPosition(10, 10); },
         [] { return MoveTo::create(1, Vec2(100.3f, -50.7f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100.3f, -50.7f)); }},
        {"MoveBy", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1, Vec2(5, -5)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, 5)); }},
        {"ScaleTo uniform", [](Node* n) { n->setScale(0.3f); }, [] { return ScaleTo::create(1, 2.2f); },
         [](Node* n) {
             // The comparison is exact: 0.3 plus a rounded difference need not give 2.2f back, so
             // the action has to land on the target value itself.
             EXPECT_EQ(n->getScaleX(), 2.2f);
             EXPECT_EQ(n->getScaleY(), 2.2f);
         }},
        {"ScaleTo x/y", [](Node*) {}, [] { return ScaleTo::create(1, 2, 3); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2.0f);
             EXPECT_EQ(n->getScaleY(), 3.0f);
         }},
        {"ScaleBy multiplies", [](Node* n) { n->setScale(3); }, [] { return ScaleBy::create(1, 2, 0.5f); },
         [](Node* n) {
             // The factors apply to the scale found at the start: 3 * 2 = 6 across and 3 * 0.5 =
             // 1.5 down.
             EXPECT_EQ(n->getScaleX(), 6.0f);
             EXPECT_EQ(n->getScaleY(), 1.5f);
         }},
        {"RotateBy adds", [](Node* n) { n->setRotation(90); }, [] { return RotateBy::create(1, 270); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 360.0f); }},
        {"RotateTo", [](Node* n) { n->setRotation(30); }, [] { return RotateTo::create(1, 120); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 120.0f); }},
        {"JumpTo lands", [](Node* n) { n->setPosition(1, 2); },
         [] { return JumpTo::create(1, Vec2(100, 7), 80, 3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 7)); }},
        {"JumpBy lands", [](Node* n) { n->setPosition(1, 2); },
         [] { return JumpBy::create(1, Vec2(10, -2), 80, 2); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(11, 0)); }},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [](Node*) {}, [] { return FadeOut::create(1); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [](Node* n) { n->setOpacity(10); }, [] { return FadeTo::create(1, 128); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        {"Hide", [](Node*) {}, [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"ToggleVisibility", [](Node*) {}, [] { return ToggleVisibility::create(); },
         [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Place", [](Node*) {}, [] { return Place::create(Vec2(-3, 4)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-3, 4)); }},
        {"DelayTime changes nothing", [](Node* n) { n->setPosition(4, 4); },
         [] { return DelayTime::create(1); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(4, 4)); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows with an empty prepare, such as Hide and FadeOut, rely on the defaults of a new
        // node, so the node of the row before can't be used again.
        node = Node::create();
        c.prepare(node.get());
        run(c.make());
        // Sixty steps make exactly the one second that the timed rows last, so an action that
        // needs one more frame fails the count below.
        frames(60);
        c.check(node.get());
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 0u);
        frames(5);  // nothing moves it afterwards
        c.check(node.get());
    }
}

TEST_F(IntervalTest, MidPointsAreLinearInTime) {
    node->setPosition(10, 20);
    node->setScale(1);
    node->setOpacity(0);
    // A quarter of the way from (10, 20) by (100, -40): 10 + 25 = 35 and 20 - 10 = 10.
    at(MoveBy::create(2, Vec2(100, -40)), 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(35, 10));
    // Halfway from 1 to 3 is 2, and halfway from 1 to 5 is 3; each axis has its own range.
    at(ScaleTo::create(2, 3, 5), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
    at(FadeTo::create(2, 255), 0.5f);
    EXPECT_EQ(node->getOpacity(), 128);  // 127.5 rounds to nearest
    node->setRotation(10);
    // Three quarters of -40 is -30, which takes the rotation from 10 to -20.
    at(RotateBy::create(1, -40), 0.75f);
    EXPECT_FLOAT_EQ(node->getRotation(), -20);
}

TEST_F(IntervalTest, StartValuesAreTakenWhenTheActionStartsNotWhenItIsMade) {
    // Both steps are made while the node is still at its defaults. Had they read it now, the move
    // would end at x = 10 and the fade would start from full opacity.
    MoveBy* by = MoveBy::create(0.5f, Vec2(10, 0));
    FadeTo* fade = FadeTo::create(1, 0);
    node->setPosition(100, 0);  // after creation, before the sequence reaches the steps
    node->setOpacity(200);
    run(Sequence::create(MoveTo::create(0.5f, Vec2(50, 50)), by, fade, nullptr));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(50, 50));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 50));  // by 10 from where MoveTo left it
    frames(30);
    // Thirty frames are half of the one-second fade, so 200 has come down to about 100; a start
    // from 255 would give about 127. The margin of 1 allows for rounding to a whole opacity.
    EXPECT_NEAR(node->getOpacity(), 100, 1);  // from 200, its value when the fade began
}

TEST_F(IntervalTest, ADurationTakesThatManyFramesAtSixtyFramesASecond) {
    // Adding up 1/60 in floats can end just under a duration such as 0.1 or 0.7, and that must not
    // cost an extra frame. A duration of zero still needs one update to take effect.
    const struct {
        float duration;
        int frames;
    } cases[] = {{0.5f, 30}, {1.0f, 60}, {0.1f, 6}, {0.7f, 42}, {0.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        node = Node::create();
        run(MoveTo::create(c.duration, Vec2(1, 1)));
        // Stops one frame short to show that the action doesn't end early. For the zero duration
        // this runs no frame at all, and the checks for a running action are skipped.
        frames(c.frames - 1);
        if (c.frames > 1) {
            EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 1u);
            EXPECT_LT(node->getPositionX(), 1.0f);
        }
        frames(1);
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 0u);
        EXPECT_EQ(node->getPosition(), Vec2(1, 1));
    }
}

TEST_F(IntervalTest, TheFirstStepAlreadyAdvancesByItsDt) {
    run(MoveTo::create(1, Vec2(60, 0)));
    frames(1);
    // 60 units in 60 frames is 1 per frame. An action that used its first update only to start
    // would still be at 0 here.
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

TEST_F(IntervalTest, RotateToTurnsTheShortWay) {
    // The end is the start plus the short turn and isn't brought back into one circle: 350 to 10
    // turns by +20 and ends at 370. 200 to 0 would be -200, so it turns +160 to 360. A start
    // beyond a full turn is reduced first, 750 to 30, and a turn of exactly 180 goes forward.
    const struct {
        float from, to, mid, end;
    } cases[] = {
        {0, 90, 45, 90},   {350, 10, 360, 370}, {10, 350, 0, -10}, {-170, 170, -180, -190}, {750, 60, 45, 60},
        {0, -270, 45, 90}, {0, 180, 90, 180},   {-30, 30, 0, 30},  {200, 0, 280, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        node->setRotation(c.from);
        at(RotateTo::create(1, c.to), 0.5f);
        EXPECT_NEAR(node->getRotation(), c.mid, 1e-3);
        // The first action has already turned the node, so the start is set again before the
        // second one reads it.
        node->setRotation(c.from);
        at(RotateTo::create(1, c.to), 1.0f);
        EXPECT_NEAR(node->getRotation(), c.end, 1e-3);
    }
}

TEST_F(IntervalTest, RotateByTwiceEndsAFullTurnOn) {
    // A tool picked up (+90) and put down (+270) stands upright again, one turn further.
    node->setRotation(15);
    // The steps take 0.4 s, or 24 frames, so the 30 below leave some room. 15 + 90 + 270 = 375
    // must stay as it is and not wrap to 15.
    run(Sequence::create(RotateBy::create(0.1f, 90), DelayTime::create(0.2f), RotateBy::create(0.1f, 270),
                         nullptr));
    frames(30);
    EXPECT_FLOAT_EQ(node->getRotation(), 375);
}

TEST_F(IntervalTest, JumpFollowsASineArcOverTheStraightLine) {
    // With t as the fraction, x is 100t and y is 10t plus 40 * sin(pi * jumps * t). Two jumps at
    // 0.5 give sin(pi) = 0, which leaves the 5 of the straight line; three jumps at 1/6 give
    // sin(pi/2) = 1, the full 40 above it.
    const struct {
        int jumps;
        float t;
        Vec2 expected;
    } cases[] = {
        {1, 0.5f, {50, 40 + 5}},                        // top of the only hop
        {1, 0.25f, {25, 40 * std::sqrt(0.5f) + 2.5f}},  // sin(pi/4)
        {2, 0.25f, {25, 40 + 2.5f}},                    // top of the first hop
        {2, 0.5f, {50, 5}},                             // on the ground between hops
        {3, 1.0f / 6, {100.0f / 6, 40 + 10.0f / 6}},    // top of the first of three
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps at " << c.t);
        // JumpTo starts from wherever the node is, and the case before has moved it.
        node->setPosition(0, 0);
        at(JumpTo::create(1, Vec2(100, 10), 40, c.jumps), c.t);
        EXPECT_NEAR(node->getPositionX(), c.expected.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.expected.y, 1e-3);
    }
}

TEST_F(IntervalTest, ReversesUndoRelativeActions) {
    node->setPosition(3, 4);
    node->setScale(2);
    node->setRotation(10);
    Spawn* forward = Spawn::create(MoveBy::create(1, Vec2(10, 20)), ScaleBy::create(1, 4),
                                   RotateBy::create(1, 50), JumpBy::create(1, Vec2(5, 5), 30, 2), nullptr);
    // reverse() is called before anything has run, so it can't depend on values read at a start;
    // it has to work from the offsets and factors alone, as in scaling by 1/4 to undo 4.
    run(Sequence::create(forward, forward->reverse(), nullptr));
    // Two spawns of a second each take 120 frames; one more allows for rounding where the first
    // hands over to the second.
    frames(121);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 4, 1e-4);
    EXPECT_NEAR(node->getScale(), 2, 1e-5);
    EXPECT_NEAR(node->getRotation(), 10, 1e-4);
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);  // absolute: nothing to undo to
}

TEST_F(IntervalTest, EmptyActionsDoNothingAndEnd) {
    run(Action::create());
    run(ActionInterval::create(0.5f));
    frames(1);
    // Both actions are on one node and are counted together: the plain one is gone after a frame,
    // and the half-second interval is left until frame 30.
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 1u);
    frames(29);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(node.get()), 0u);
}

}  // namespace
