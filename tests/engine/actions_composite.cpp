// Sequence, Spawn, Repeat, RepeatForever and the call-function actions, run on a stage through the
// Director: instants in order, zero lengths, nesting, exact repeat ends, long-run phase, and
// stopping or removing things from inside a callback.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

using namespace vx;

namespace {

// Members are public because the StopCase callbacks reach them through a CompositeTest&, and C++
// refuses protected access through a base reference even from a test body. Tests drive time with
// frames() and then compare `log` and the node's state.
class CompositeTest : public vxtest::DirectorTest {
  public:
    // One frame passes before the node is added, so the frames a test counts begin after the scene
    // was handed to the Director.
    void SetUp() override {
        DirectorTest::SetUp();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        frames(1);
        node = add();
    }
    // The fixture drops its own references before the base class tears down, so it keeps no node
    // or scene alive through that step.
    void TearDown() override {
        node = nullptr;
        other = nullptr;
        scene = nullptr;
        DirectorTest::TearDown();
    }
    // The scene is the owner of the new child. The raw pointer is good while the scene keeps it,
    // so a test that replaces or removes nodes stores it in a RefPtr.
    Node* add() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // The text is captured by value and appended when the action runs, not when it is built. The
    // order of letters in `log` is therefore the order of execution.
    CallFunc* note(const std::string& s) {
        return CallFunc::create([this, s] { log += s; });
    }

    RefPtr<Scene> scene;
    RefPtr<Node> node;
    // Null except in the test about stopping from a callback, which fills it anew for each case.
    RefPtr<Node> other;
    // Grows over the whole test, so a test that loops over cases must clear it before each one.
    std::string log;
};

TEST_F(CompositeTest, ASequenceOfInstantsRunsInOrderAndCompletesInOneStep) {
    // The nullptr ends the argument list. Mixing callbacks with Place and Hide shows that instants
    // of different kinds share one ordered step, and that the finished sequence leaves the node in
    // that same frame.
    node->runAction(Sequence::create(note("a"), Place::create(Vec2(7, 8)), note("b"), Hide::create(),
                                     note("c"), nullptr));
    frames(1);
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, ZeroLengthStepsRunAtTheirMomentInOrder) {
    // The first frame already counts as running time: it fires "a", jumps to (5, 5), passes the
    // empty delay, fires "b" and starts the 0.5 s wait. After 1 + 28 = 29 frames the wait stands
    // at about 0.483 s, so nothing more may happen. Frame 30 ends it and must run "c", the
    // zero-length move from x 5 to 6 and "d" together.
    node->runAction(Sequence::create(note("a"), MoveTo::create(0, Vec2(5, 5)), DelayTime::create(0),
                                     note("b"), DelayTime::create(0.5f), note("c"),
                                     MoveBy::create(0, Vec2(1, 0)), note("d"), nullptr));
    frames(1);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    frames(28);
    EXPECT_EQ(log, "ab");
    frames(1);  // 30 frames: the delay is over
    EXPECT_EQ(log, "abcd");
    EXPECT_EQ(node->getPosition(), Vec2(6, 5));
}

TEST_F(CompositeTest, AStepSeesThePreviousStepsEndStateAndALongStepSkipsNothing) {
    std::string seen;
    // int() truncates, so a move that stopped at 99.999 would be written as 99 and fail. The
    // callback runs inside frames(), while `seen` is still alive.
    auto* check = CallFuncN::create([&](Node* n) { seen += std::to_string(int(n->getPositionX())) + ","; });
    // The steps last 0.5 s in total and are nested up to three deep. MoveBy has to start from the
    // 100 that the earlier MoveTo ended on, which gives 150. The second callback is a clone, so
    // the two places in the tree do not share one action instance.
    node->runAction(Sequence::create(
        Sequence::create(MoveTo::create(0.2f, Vec2(100, 0)), check, nullptr),
        Sequence::create(note("x"),
                         Sequence::create(MoveBy::create(0.3f, Vec2(50, 0)), check->clone(), nullptr),
                         note("y"), nullptr),
        nullptr));
    frames(1, 5.0f);  // one huge frame runs every step to its end, in order
    EXPECT_EQ(seen, "100,150,");
    EXPECT_EQ(log, "xy");
    EXPECT_EQ(node->getPosition(), Vec2(150, 0));
}

TEST_F(CompositeTest, SequenceFromAnArrayOrTwoActionsKeepsTheOrder) {
    Array* list = Array::create();
    list->addObject(note("1"));
    list->addObject(note("2"));
    list->addObject(note("3"));
    // Three separate sequences go onto the same node. The expected "12345" also relies on actions
    // of one node being updated in the order they were added.
    node->runAction(Sequence::create(list));
    node->runAction(Sequence::createWithTwoActions(note("4"), note("5")));
    node->runAction(Sequence::create(std::vector<FiniteTimeAction*>{}));  // empty: harmless and done at once
    frames(1);
    EXPECT_EQ(log, "12345");
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, SpawnRunsTogetherAndEndsEachPartOnItsOwnTime) {
    node->setOpacity(255);
    // The spawn lasts as long as its longest part, the 1 s move, and counts as one running action
    // whatever it holds. At 30 frames the 0.5 s fade is complete, the nested 0.25 s delay has
    // fired "later", and the move is at 60 * 0.5 = 30.
    node->runAction(Spawn::create(MoveTo::create(1, Vec2(60, 0)), FadeTo::create(0.5f, 0), note("now"),
                                  Sequence::create(DelayTime::create(0.25f), note("later"), nullptr),
                                  nullptr));
    frames(1);
    EXPECT_EQ(log, "now");
    frames(29);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(log, "nowlater");
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, RepeatRunsExactlyNTimesWithExactEndStates) {
    const struct {
        const char* name;
        float dt;
    } steps[] = {{"1/60 s frames", 1.0f / 60}, {"uneven 0.13 s frames", 0.13f}, {"one long frame", 10.0f}};
    // Seven rounds of 0.1 s take 0.7 s. With 0.13 s frames the first frame ends round one and
    // carries 0.03 s into round two, and the sixth frame, at 0.78 s, passes the end. The 10 s
    // frame must play the seven rounds in one call. In each case the surplus may add neither an
    // eighth "r" nor extra distance.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        log.clear();
        node->setPosition(0, 0);
        node->runAction(
            Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)), note("r"), nullptr), 7));
        int n = 0;
        // The limit of 1000 frames turns a repeat that never finishes into a failed check instead
        // of a hang.
        while (node->numberOfRunningActions() > 0 && n < 1000) {
            frames(1, s.dt);
            ++n;
        }
        EXPECT_EQ(node->getPosition(), Vec2(7, 0));
        EXPECT_EQ(log, "rrrrrrr");
    }
}

TEST_F(CompositeTest, RepeatOfAnInstantRunsItNTimesAtOnce) {
    // A round of zero length gives no elapsed time to count rounds by, so the five calls have to
    // come from the repeat count itself.
    node->runAction(Repeat::create(note("i"), 5));
    // A count of zero must skip the callback and still finish, otherwise the running count below
    // would not reach 0.
    node->runAction(Repeat::create(note("never"), 0));
    frames(1);
    EXPECT_EQ(log, "iiiii");
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeTest, RepeatInsideASequenceFinishesBeforeTheNextStep) {
    // The node's x runs from 0 to 30, so -1 can only mean that the callback has not run.
    float xAtCall = -1;
    node->runAction(Sequence::create(Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3),
                                     CallFuncN::create([&](Node* n) { xAtCall = n->getPositionX(); }),
                                     nullptr));
    // Three rounds of 0.1 s are 18 frames. At frame 17 the third round is still under way, and
    // frame 18 must both finish it and run the callback, which then sees 3 * 10 = 30.
    frames(17);
    EXPECT_EQ(xAtCall, -1);
    frames(1);
    EXPECT_EQ(xAtCall, 30);
}

TEST_F(CompositeTest, RepeatForeverKeepsItsPhaseOverTenThousandFrames) {
    // Each 0.7 s round starts with a Place at 0, then moves 1000 units a second.
    int rounds = 0;
    // Place puts the node back at 0 in each round, so x shows the time spent in the current round
    // instead of a growing sum.
    node->runAction(
        RepeatForever::create(Sequence::create(Place::create(Vec2(0, 0)), CallFunc::create([&] { ++rounds; }),
                                               MoveBy::create(0.7f, Vec2(700, 0)), nullptr)));
    const float dt = 1.0f / 60;
    frames(10000, dt);
    // The expected values use the same float 1/60 and 0.7 widened to double, so their rounding is
    // not mistaken for drift.
    const double total = 10000.0 * double(dt);
    const double phase = std::fmod(total, double(0.7f));
    // About 166.67 s holds 238 whole rounds of 0.7 s, and the one in progress has already counted
    // itself, giving 239.
    EXPECT_EQ(rounds, int(total / double(0.7f)) + 1);
    // About 0.0667 s into that round x is near 66.7. At 1000 units a second, a tolerance of 0.01
    // allows roughly 10 microseconds of drift over the whole run.
    EXPECT_NEAR(node->getPositionX(), 1000.0 * phase, 0.01);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(CompositeTest, RepeatForeverCarriesOvershootAcrossSeveralRoundsInOneStep) {
    int rounds = 0;
    // The closing Place matters: without it the later rounds would start at x 100, MoveTo would
    // have no distance left, and the half-done round would not show as 50.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++rounds; }),
                                                           MoveTo::create(0.1f, Vec2(100, 0)),
                                                           Place::create(Vec2(0, 0)), nullptr)));
    frames(1, 0.35f);  // rounds at 0, 0.1, 0.2, 0.3; the fourth is half done
    EXPECT_EQ(rounds, 4);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
}

// What a callback does in the middle of a running sequence, and what must hold afterwards.
struct StopCase {
    const char* name;
    // Both functions take the fixture and look up `node` and `other` when called, because the loop
    // below replaces those nodes for each case after the table is built.
    std::function<void(CompositeTest&)> inCallback;
    std::function<void(CompositeTest&)> check;
};

TEST_F(CompositeTest, StoppingOrRemovingFromInsideACallbackIsSafe) {
    const StopCase cases[] = {
        {"stopAllActions on its own node", [](CompositeTest& t) { t.node->stopAllActions(); },
         [](CompositeTest& t) {
             // The rotation was added first, so it has already turned 360 / 60 = 6 degrees when
             // the callback stops everything. It must not turn further in the remaining frames.
             EXPECT_EQ(t.node->numberOfRunningActions(), 0u);
             EXPECT_EQ(t.node->getPositionX(), 0);
             EXPECT_FLOAT_EQ(t.node->getRotation(), 6);  // the one step it made before the stop
             EXPECT_EQ(t.log, "");
         }},
        {"removing its own node with cleanup",
         [](CompositeTest& t) {
             // The raw pointer is taken before the member is cleared, since it is still needed for
             // the removal call.
             Node* n = t.node.get();
             t.node = nullptr;  // the parent holds the last reference
             n->removeFromParentAndCleanup(true);
         },
         [](CompositeTest& t) {
             // Each case starts with two children, so one left means that only `other` remains.
             // The check cannot use `t.node`, which is null by now.
             EXPECT_EQ(t.scene->getChildrenCount(), 1u);
             EXPECT_EQ(t.log, "");
         }},
        {"stopping an action of a node updated later", [](CompositeTest& t) { t.other->stopAllActions(); },
         [](CompositeTest& t) {
             // Exactly 0 shows that `other` did not take even one step in the frame in which it
             // was stopped.
             EXPECT_EQ(t.other->getPositionX(), 0);
             EXPECT_EQ(t.other->numberOfRunningActions(), 0u);
             EXPECT_GT(t.node->getRotation(), 0);
         }},
        {"stopping only its own sequence", [](CompositeTest& t) { t.node->stopActionByTag(7); },
         [](CompositeTest& t) {
             // The endless rotation has no tag 7, so it survives and is the one action still
             // counted.
             EXPECT_EQ(t.node->numberOfRunningActions(), 1u);
             EXPECT_GT(t.node->getRotation(), 0);
             EXPECT_EQ(t.log, "");
         }},
        {"stopping and running a new action on the same node",
         [](CompositeTest& t) {
             t.node->stopAllActions();
             // This action is added while the manager is in the middle of updating the same node.
             // It must neither be lost with the stopped ones nor revive the old sequence.
             t.node->runAction(MoveTo::create(0, Vec2(-5, 0)));
         },
         [](CompositeTest& t) {
             EXPECT_EQ(t.node->getPositionX(), -5);
             EXPECT_EQ(t.log, "");
         }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Fresh nodes keep rotation, position and leftover actions of one case out of the next.
        scene->removeAllChildren();
        node = add();
        other = add();
        // `node` gets its first action before `other`, so the manager updates it first.
        node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        other->runAction(MoveBy::create(1, Vec2(100, 0)));
        // The callback comes first, so "after", the move and "end" are the steps that must not run
        // once the sequence is stopped.
        Action* seq = Sequence::create(CallFunc::create([&] { c.inCallback(*this); }), note("after"),
                                       MoveBy::create(1, Vec2(100, 0)), note("end"), nullptr);
        seq->setTag(7);
        node->runAction(seq);
        frames(1);
        // With the first frame this makes 71 frames, about 1.18 s. That is longer than the 1 s
        // move, so a sequence that wrongly lived on would have logged "end" by now.
        frames(70);
        c.check(*this);
    }
}

TEST_F(CompositeTest, CallFuncFamilyPassesNodeDataAndObject) {
    // Stores what each callback was handed, so the pointers can be compared after the run.
    struct Receiver : Node {
        Node* gotNode = nullptr;
        void* gotData = nullptr;
        Ref* gotObject = nullptr;
        int calls = 0;
        void plain() { ++calls; }
        void withNode(Node* n) { gotNode = n; }
        void withData(Node* n, void* d) {
            gotNode = n;
            gotData = d;
        }
        void withObject(Ref* o) { gotObject = o; }
    };
    RefPtr<Receiver> r = new Receiver();
    r->release();  // RefPtr holds the only reference
    // The action carries just the address, so the variable has to outlive the frame that runs the
    // callback.
    int payload = 42;
    RefPtr<Node> object = Node::create();
    node->runAction(Sequence::create(
        CallFunc::create(r.get(), vx_callfunc_selector(Receiver::plain)),
        CallFuncN::create(r.get(), vx_callfuncN_selector(Receiver::withNode)),
        CallFuncND::create(r.get(), vx_callfuncND_selector(Receiver::withData), &payload),
        CallFuncO::create(r.get(), vx_callfuncO_selector(Receiver::withObject), object.get()), nullptr));
    // Read before the frame, while the four call actions still exist. Compared with the count at
    // the end, it shows that references are both taken and given back.
    const unsigned before = r->referenceCount();
    EXPECT_GT(before, 1u);  // the callbacks keep their target alive
    frames(1);
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->gotNode, node.get());
    EXPECT_EQ(r->gotData, &payload);
    EXPECT_EQ(r->gotObject, object.get());
    EXPECT_EQ(r->referenceCount(), 1u);  // all released once the sequence is gone
}

}  // namespace
