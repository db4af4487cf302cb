// The host-driven vertical view scale: the host's percentage, the global rescale of the running
// scene, and how every later scene (replaced or pushed) picks the scale up.
#include <gtest/gtest.h>

#include "Classes/AndroidJNI.h"
#include "Classes/DesignSpace.h"
#include "Classes/GameGlobals.h"
#include "Classes/TIVNavigation.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionScene.h"
#include "support/GameTestSupport.h"

namespace {

using vx::Director;
using vx::KeyValueStore;

// The scale the rescale computes for a stored ScalePixels, in its own precisions.
float bottomPinnedScale(float pixels) {
    // The division is done in float, the subtraction in double, and the result is narrowed again.
    // The tests compare exactly, so these steps must keep their order and types. For 84 this gives
    // -0.84 - 0.01 = -0.85, returned as 0.85.
    float s = static_cast<float>(static_cast<double>(-(pixels / 100)) - 0.01);
    return s < 0 ? -s : s;
}
// The sign stays positive here and the hundredth is added: 89 gives 0.89 + 0.01 = 0.90.
float topPinnedScale(float pixels) {
    return static_cast<float>(static_cast<double>(pixels / 100) + 0.01);
}

// Setting the path makes the store read the file again, which drops values held only in memory. A
// result of -1 means the key is not on disk.
float storedRatioOnDisk(const std::string& file) {
    KeyValueStore& kv = KeyValueStore::instance();
    kv.setFilePath(file);
    return kv.getFloatForKey("Scale_Ratio", -1);
}

class ViewScale : public vxtest::GameTest {
  protected:
    // A fatal failure in SetUp skips the test body, so the tests below may use runningScene()
    // without a null check.
    void SetUp() override {
        GameTest::SetUp();
        launch();
        ASSERT_NE(runningScene(), nullptr);
    }
};

// Under the launch's window size the design factors are all 1, so the scales checked in this suite
// come from the host's percentage alone.
TEST_F(ViewScale, DesignSpaceIsTheWindowUnderTheLaunchConfiguration) {
    EXPECT_EQ(DesignSpace::point(384, 512), vx::Vec2(384, 512));
    EXPECT_EQ(DesignSpace::scaleX(), 1.0f);
    EXPECT_EQ(DesignSpace::scaleY(), 1.0f);
    EXPECT_EQ(DesignSpace::scaleMean(), 1.0f);
}

// Follows one request through: "85" stores 84 in ScalePixels, one less than the percentage, and
// the hundredth added back by the rescale gives 0.85.
TEST_F(ViewScale, HostPercentageAnimatesTheRunningSceneAboutItsBottomCentreAndSticksForLaterScenes) {
    vx::Scene* splash = runningScene();
    AndroidJNI::ScaleMyView("85");

    const float s = bottomPinnedScale(84.0f);
    EXPECT_FLOAT_EQ(s, 0.85f);
    EXPECT_EQ(ScalePixels, 84.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_EQ(logCount("85 View Scale"), 1u);
    EXPECT_EQ(logCount("Scale :e 84.000000"), 1u);
    EXPECT_EQ(logCount("Scale : 0.850000"), 2u) << "the scale, then the stored value read back";
    EXPECT_EQ(splash->getAnchorPoint(), vx::Vec2(0.5f, 0.0f));
    EXPECT_EQ(KeyValueStore::instance().getFloatForKey("Scale_Ratio"), s);

    // Animated over half a second, not at once.
    seconds(0.25f);
    // Halfway through, the scale must lie strictly between 1 and the target, which rules out both
    // a jump and an action that has not begun.
    EXPECT_LT(splash->getScaleY(), 1.0f);
    EXPECT_GT(splash->getScaleY(), s);
    seconds(0.25f);
    // Exact equality is meant: the finished animation must land on the computed float itself, and
    // the horizontal scale must not move.
    EXPECT_EQ(splash->getScaleY(), s);
    EXPECT_EQ(splash->getScaleX(), 1.0f);
    EXPECT_EQ(splash->numberOfRunningActions(), 0u);

    // The next scene is shown at the new scale at once.
    vx::Scene* next = vx::Scene::create();
    // The scale is checked straight after the call and again once a frame has made the scene
    // current, so neither step may reset it.
    Director::instance().replaceScene(next);
    EXPECT_EQ(next->getScaleY(), s);
    frames(1);
    EXPECT_EQ(runningScene(), next);
    EXPECT_EQ(next->getScaleY(), s);

    EXPECT_EQ(storedRatioOnDisk(dir().file("settings.kv")), s);
}

// The repeated request is still logged, but it must start no action and leave the stored ratio
// alone.
TEST_F(ViewScale, TheSameScaleAgainRunsNothingAndWritesNothing) {
    AndroidJNI::ScaleMyView("85");
    seconds(0.5f);
    // A marker in memory only: a second write would replace it.
    KeyValueStore::instance().setFloatForKey("Scale_Ratio", 0.25f);

    AndroidJNI::ScaleMyView("85");

    EXPECT_EQ(runningScene()->numberOfRunningActions(), 0u);
    EXPECT_EQ(KeyValueStore::instance().getFloatForKey("Scale_Ratio"), 0.25f);
    EXPECT_EQ(logCount("Scale : 0.850000"), 3u) << "two lines for the first request, one for the second";
}

TEST_F(ViewScale, SceneLeftByAReplaceOrPushIsBackAtFullHeightWithNoActions) {
    // The two percentages differ on purpose. The second round starts from the scene left by the
    // first at 0.60, and asking for that scale again would run no action to interrupt.
    for (bool push : {false, true}) {
        SCOPED_TRACE(push ? "push" : "replace");
        // The reference keeps the old scene alive after a replace, so it can still be inspected.
        vx::RefPtr<vx::Scene> old(runningScene());
        AndroidJNI::ScaleMyView(push ? "70" : "60");
        // 0.2 of the 0.5 seconds have passed, so the scale action is still running when the scene
        // is left.
        seconds(0.2f);  // mid-animation
        ASSERT_EQ(old->numberOfRunningActions(), 1u);

        vx::Scene* next = vx::Scene::create();
        if (push)
            Director::instance().pushScene(next);
        else
            Director::instance().replaceScene(next);

        EXPECT_EQ(old->getScaleY(), 1.0f);
        EXPECT_EQ(old->numberOfRunningActions(), 0u);
        // The new scene takes the target scale, not the half-finished one: "70" stores 69 and
        // gives 0.70, "60" stores 59 and gives 0.60.
        EXPECT_EQ(next->getScaleY(), bottomPinnedScale(push ? 69.0f : 59.0f));
        frames(1);
    }
}

// During a transition the scale sits on the transition scene, and it must pass to the new scene
// when the transition ends.
TEST_F(ViewScale, ATransitionAndTheSceneItHandsOverToAreShownAtTheStoredScale) {
    AndroidJNI::ScaleMyView("80");
    seconds(0.5f);
    const float s = bottomPinnedScale(79.0f);
    vx::RefPtr<vx::Scene> old(runningScene());
    vx::Scene* next = vx::Scene::create();
    TIVNavigation::presentView(next, TransitionFade, 0.5f);
    frames(1);

    auto* transition = dynamic_cast<vx::TransitionScene*>(runningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getAnchorPoint(), vx::Vec2(0.5f, 0.0f));
    EXPECT_EQ(transition->getScaleY(), s);
    EXPECT_EQ(old->getScaleY(), 1.0f) << "shown inside the scaled transition, not scaled twice";

    // 0.6 seconds outlast the 0.5 second transition, so the new scene is now the running one.
    seconds(0.6f);
    EXPECT_EQ(runningScene(), next);
    EXPECT_EQ(next->getScaleY(), s);
    EXPECT_EQ(next->numberOfRunningActions(), 0u);
}

TEST_F(ViewScale, PinnedToTheTopScenesScaleAboutTheirTopCentre) {
    // The flag has to be stored before the request, because the rescale reads it to choose the
    // anchor and the formula.
    KeyValueStore::instance().setBoolForKey("Ad_Gravity_Bottom", true);
    AndroidJNI::ScaleMyView("90");

    EXPECT_EQ(runningScene()->getAnchorPoint(), vx::Vec2(0.5f, 1.0f));
    // This line is logged when scenes are pinned to the bottom, so its absence shows that the
    // other branch ran.
    EXPECT_EQ(logCount("Scale :e 89.000000"), 0u);
    seconds(0.5f);
    EXPECT_EQ(runningScene()->getScaleY(), topPinnedScale(89.0f));
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), 0.9f);

    // Every scene built from now on is anchored at its top centre.
    EXPECT_EQ(vx::Scene::create()->getAnchorPoint(), vx::Vec2(0.5f, 1.0f));
    // Changing the flag affects the next scene created, with no new request needed.
    KeyValueStore::instance().setBoolForKey("Ad_Gravity_Bottom", false);
    EXPECT_EQ(vx::Scene::create()->getAnchorPoint(), vx::Vec2(0.5f, 0.0f));
}

// The rows cover clamping ("0" and "-20" become 1, "250" becomes 100), leading spaces, a plus
// sign, trailing letters, and a number too long for an integer, which must end at 100.
TEST_F(ViewScale, HostPercentageIsKeptWithinOneToAHundredAndATextWithoutANumberIsIgnored) {
    struct Case {
        const char* text;
        int applied;  // 0: ignored
    } cases[] = {
        {"85", 85},   {"100", 100}, {"1", 1},      {"0", 1},   {"-20", 1},
        {"250", 100}, {"  42", 42}, {"42abc", 42}, {"+7", 7},  {"99999999999999999999", 100},
        {"abc", 0},   {"", 0},      {"-", 0},      {" x5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        vx::Scene* scene = runningScene();
        // The scene and globals are put back for each row, as an action or a scale left by the
        // previous row would distort the checks.
        scene->stopAllActions();
        scene->setScaleY(1.0f);
        ScalePixels = 100.0f;
        IsScaleWithAnimation = false;
        log().clear();

        AndroidJNI::ScaleMyView(c.text);

        if (c.applied == 0) {
            EXPECT_EQ(ScalePixels, 100.0f);
            EXPECT_FALSE(IsScaleWithAnimation);
            EXPECT_EQ(scene->numberOfRunningActions(), 0u);
            // An ignored text still leaves one log record, and nothing else changes.
            EXPECT_EQ(log().records().size(), 1u);
            continue;
        }
        EXPECT_EQ(ScalePixels, float(c.applied - 1));
        EXPECT_TRUE(IsScaleWithAnimation);
        // The log shows the clamped number and not the host's text, so "250" is logged as 100.
        EXPECT_EQ(logCount(std::to_string(c.applied) + " View Scale"), 1u);
        seconds(0.5f);
        EXPECT_EQ(scene->getScaleY(), bottomPinnedScale(float(c.applied - 1)));
        // The lowest percentage, 1, stores 0 and still gives a scale of 0.01, so the view does not
        // collapse to nothing.
        EXPECT_GT(scene->getScaleY(), 0.0f);
    }
}

}  // namespace
