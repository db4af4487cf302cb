// Action factories and the canned entry effects, run on nodes on stage through the frame loop.
#include <gtest/gtest.h>

#include <cstdarg>

#include "Classes/TIVActionEffects.h"
#include "Classes/TIVDelayTime.h"
#include "Classes/TIVMoveBy.h"
#include "Classes/TIVRotateTo.h"
#include "Classes/TIVSequence.h"
#include "Classes/TIVShakyTiles3D.h"
#include "Classes/TIVSpawn.h"
#include "Classes/TIVWaves3D.h"
#include "engine/actions/grid/GridBase.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/GameTestSupport.h"

namespace {

// The tests run on a bare scene of their own instead of the launched game, so the actions on a
// node are just those the test gives it.
class Actions : public vxtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        root_ = vx::Scene::create();
        runScene(root_);
    }
    // The sprite has no image and joins the running scene, so its actions advance with the frame
    // loop.
    vx::Sprite* spriteAt(float x, float y) {
        vx::Sprite* sprite = vx::Sprite::create();
        sprite->setPosition(x, y);
        root_->addChild(sprite);
        return sprite;
    }
    // Advances the clock by exact steps, so a step boundary falls on each shake move.
    void step(float dt, int n = 1) {
        // Drives the director directly with the given dt, which suits checks that must fall on an
        // exact moment.
        for (int i = 0; i < n; ++i) vx::Director::instance().mainLoop(dt);
    }
    vx::Scene* root_ = nullptr;
};

// The angle is added to the current rotation: 10 + 90 gives 100, and 100 + 270 gives 370. An
// absolute turn would have ended at 90 and 270. The result is not wrapped into 0 to 360.
TEST_F(Actions, RotateToTurnsByTheAngleLikeRotateBy) {
    vx::Sprite* tool = spriteAt(0, 0);
    tool->setRotation(10);
    tool->runAction(TIVRotateTo::applyRotate(0.1f, 90));
    seconds(0.2f);
    EXPECT_FLOAT_EQ(tool->getRotation(), 100);
    tool->runAction(TIVRotateTo::applyRotate(0.1f, 270));
    seconds(0.2f);
    EXPECT_FLOAT_EQ(tool->getRotation(), 370) << "back upright, a full turn on";
}

// Both grids have unequal sides, so swapping columns and rows would show: 8 by 2 for the tiles, 5
// by 7 for the mesh.
TEST_F(Actions, GridEffectsTakeColumnsThenRows) {
    makeImage("picture.png", 64, 32);
    vx::Sprite* tiles = vx::Sprite::create("picture.png");
    vx::Sprite* mesh = vx::Sprite::create("picture.png");
    root_->addChild(tiles);
    root_->addChild(mesh);
    tiles->runAction(TIVShakyTiles3D::applyShakyTiles3D(1, 8, 2, 3, false));
    mesh->runAction(TIVWaves3D::applyWaves3D(1, 5, 7, 2, 10));
    frames(1);
    ASSERT_NE(tiles->getGrid(), nullptr);
    ASSERT_NE(mesh->getGrid(), nullptr);
    EXPECT_EQ(tiles->getGrid()->getGridSize(), vx::GridSize(8, 2));
    EXPECT_EQ(mesh->getGrid()->getGridSize(), vx::GridSize(5, 7));
}

// With parts of 0.5 and 1 second, the sequence lasts 1.5 and the spawn 1. The null pointer at the
// end of each call closes the variable argument list.
TEST_F(Actions, SequencesAddDurationsAndSpawnsTakeTheLongest) {
    auto* seq = TIVSequence::applySequence(TIVDelayTime::applyDelayTime(0.5f), TIVMoveBy::applyMove(1, 1, 0),
                                           nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.5f);
    auto* spawn =
        TIVSpawn::applySpawn(TIVDelayTime::applyDelayTime(0.5f), TIVMoveBy::applyMove(1, 1, 0), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    EXPECT_FLOAT_EQ(TIVSequence::applyWithTwoActions(TIVDelayTime::applyDelayTime(0.25f),
                                                     TIVDelayTime::applyDelayTime(0.25f))
                        ->getDuration(),
                    0.5f);
    // One array feeds both factories: run in order the delays add up to 0.5, run together the
    // longer one gives 0.3.
    vx::Array* list = vx::Array::create();
    list->addObject(TIVDelayTime::applyDelayTime(0.2f));
    list->addObject(TIVDelayTime::applyDelayTime(0.3f));
    EXPECT_FLOAT_EQ(TIVSequence::applyWithArray(list)->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(TIVSpawn::applyWithArray(list)->getDuration(), 0.3f);
}

// A va_list can only be made inside a variadic function, so this wrapper exists to reach the
// overload that takes one. The first action is a named parameter, and the caller ends the rest
// with a null pointer.
vx::FiniteTimeAction* sequenceFromList(vx::FiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    vx::FiniteTimeAction* made = TIVSequence::applyWithVariableList(first, rest);
    // va_end has to run before the return, and rest must not be read again after the factory has
    // walked through it.
    va_end(rest);
    return made;
}

TEST_F(Actions, SequencesTakeAnArgumentList) {
    auto* seq =
        sequenceFromList(TIVDelayTime::applyDelayTime(0.25f), TIVDelayTime::applyDelayTime(0.5f), nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.75f);
}

// Entries jump one window away at once and travel back, exits stay put and then leave.
// EntryFromTop goes from 400 + 1024 = 1424 down to 400; ExitToLeft goes from 300 to 300 - 768 =
// -468.
TEST_F(Actions, MovesOneWindowInOrOutAfterTheDelay) {
    const float W = 768, H = 1024, x = 300, y = 400;
    struct Case {
        ActionEffects effect;
        vx::Vec2 atOnce, atEnd;
    } cases[] = {
        {EntryFromTop, {x, y + H}, {x, y}},  {EntryFromBottom, {x, y - H}, {x, y}},
        {EntryFromLeft, {x - W, y}, {x, y}}, {EntryFromRightBounce, {x + W, y}, {x, y}},
        {ExitToTop, {x, y}, {x, y + H}},     {ExitToBottom, {x, y}, {x, y - H}},
        {ExitToLeft, {x, y}, {x - W, y}},    {ExitToRight, {x, y}, {x + W, y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.effect));
        vx::Sprite* node = spriteAt(x, y);
        // The first number is the duration and the second the delay, so the whole effect takes
        // 0.75 seconds. The checks fall at 0.2, inside the delay, and at 0.8, after the end.
        TIVActionEffects::TIVEntryAction(node, 0.5f, 0.25f, c.effect);
        EXPECT_EQ(node->getPosition(), c.atOnce) << "applied before the action starts";
        seconds(0.2f);
        EXPECT_EQ(node->getPosition(), c.atOnce) << "still waiting out the delay";
        seconds(0.6f);
        EXPECT_NEAR(node->getPositionX(), c.atEnd.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.atEnd.y, 1e-3);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// The starting offset is still applied at once, and a single frame then brings the node home.
TEST_F(Actions, TheTwoArgumentFormHasNoDurationSoOnlyTheEndStateShows) {
    vx::Sprite* node = spriteAt(120, 80);
    TIVActionEffects::TIVEntryAction(node, EntryFromLeft);
    EXPECT_EQ(node->getPosition(), vx::Vec2(120 - 768, 80));
    frames(1);
    EXPECT_EQ(node->getPosition(), vx::Vec2(120, 80));
}

// The mean scale is 1 for the first window. For 1536 by 1024 it is (2 + 1) / 2 = 1.5, which turns
// the low of 0.8 into 1.2 and the high of 1.0 into 1.5.
TEST_F(Actions, PulseScalesByTheMeanDesignScale) {
    struct Case {
        float width, height, low, high;
    } cases[] = {{768, 1024, 0.8f, 1.0f}, {1536, 1024, 1.2f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        setWindowSize(c.width, c.height);
        vx::Sprite* node = spriteAt(10, 10);
        TIVActionEffects::TIVEntryAction(node, 0.5f, EntryPulse);
        // Two steps of 0.25 make up the duration of 0.5, which is spent on the way to the low
        // scale; the way back takes as long again.
        step(0.25f, 2);
        EXPECT_NEAR(node->getScaleX(), c.low, 1e-4);
        EXPECT_NEAR(node->getScaleY(), c.low, 1e-4);
        step(0.25f, 2);
        EXPECT_NEAR(node->getScale(), c.high, 1e-4);
    }
}

TEST_F(Actions, ShakeUsesDesignOffsetsAndIgnoresTheDuration) {
    setWindowSize(768, 2048);  // sx 1, sy 2: only the vertical offsets double
    // Each pair is an offset from the starting position and not from the previous move. The last
    // pair is zero, so the node ends where it began.
    const float offsets[16][2] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                  {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0}};
    vx::Sprite* node = spriteAt(100, 200);
    TIVActionEffects::TIVEntryAction(node, 5.0f, EntryShake);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Each of the 16 moves lasts 0.03 seconds, so one step lands on one row. The second row,
        // (0, -4), puts the node at (100, 192) because the vertical offset doubles.
        step(0.03f);
        EXPECT_NEAR(node->getPositionX(), 100 + offsets[i][0], 0.01);
        EXPECT_NEAR(node->getPositionY(), 200 + offsets[i][1] * 2, 0.01);
    }
    // A tiny extra step carries the clock past the end of the last move, so the action can be seen
    // as finished.
    step(0.001f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "0.48 s in all, whatever the duration";
}

// The 3 second delay is not waited for: after 0.5 seconds the width is already at 0.9. The height
// follows in the next 0.5, so the effect lasts twice the given duration.
TEST_F(Actions, BreatheIgnoresTheDelay) {
    vx::Sprite* node = spriteAt(0, 0);
    TIVActionEffects::TIVEntryAction(node, 0.5f, 3.0f, EntryBreathe);
    step(0.25f, 2);
    EXPECT_NEAR(node->getScaleX(), 0.9f, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 1.0f, 1e-4);
    step(0.25f, 2);
    EXPECT_NEAR(node->getScaleX(), 1.0f, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 0.9f, 1e-4);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The cast lets values outside the named effects through, including a negative one. Such a value
// must neither move the node nor start an action.
TEST_F(Actions, AnEffectValueBeyondTheCatalogueLeavesTheNodeAlone) {
    for (int value : {11, 12, 100, -1}) {
        SCOPED_TRACE(value);
        vx::Sprite* node = spriteAt(5, 6);
        TIVActionEffects::TIVEntryAction(node, 0.5f, 0.5f, static_cast<ActionEffects>(value));
        EXPECT_EQ(node->getPosition(), vx::Vec2(5, 6));
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

}  // namespace
