// The ghost hand's timing, frame by frame on plain plans: when it shows, where it is through a
// showing, how a touch, a held finger and repeats of one step change that.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/HintCoach.h"

namespace {

using Phase = HintCoach::Phase;
constexpr float kFrame = 1.0f / 60;

HintPlan tapPlan(const char* step, vx::Vec2 at) {
    HintPlan plan;
    plan.step = step;
    plan.gestures.push_back({HintGesture::Kind::Tap, step, "", at, at});
    return plan;
}

HintPlan glidePlan(const char* step, vx::Vec2 from, vx::Vec2 to) {
    HintPlan plan;
    plan.step = step;
    plan.gestures.push_back({HintGesture::Kind::Glide, "tool", "target", from, to});
    return plan;
}

// Frames until the coach shows the plan (-1 if not within `limit` frames).
int framesUntilShown(HintCoach& coach, const HintPlan& plan, int limit) {
    for (int n = 1; n <= limit; ++n) {
        coach.advance(kFrame, plan, false);
        if (coach.shown()) return n;
    }
    return -1;
}

// Runs a showing to its end, recording the phase of every frame.
std::vector<Phase> playOut(HintCoach& coach, const HintPlan& plan) {
    std::vector<Phase> phases;
    while (coach.shown()) {
        phases.push_back(coach.pose().phase);
        coach.advance(kFrame, plan, false);
    }
    return phases;
}

// The phases in the order they came, each once.
std::vector<Phase> distinct(const std::vector<Phase>& phases) {
    std::vector<Phase> out;
    for (Phase p : phases)
        if (out.empty() || out.back() != p) out.push_back(p);
    return out;
}

}  // namespace

TEST(HintCoach, ShowsAfterFourSecondsWithoutATouchAndNeverWithoutAPlan) {
    HintCoach coach;
    for (int n = 0; n < 60 * 20; ++n) coach.advance(kFrame, HintPlan(), false);
    EXPECT_FALSE(coach.shown());

    const HintPlan plan = tapPlan("play", {384, 350});
    EXPECT_EQ(framesUntilShown(coach, plan, 1000), 240);
    EXPECT_EQ(coach.pose().phase, Phase::Appear);
    EXPECT_EQ(coach.pose().at, vx::Vec2(384, 350));
    EXPECT_EQ(coach.showing(), plan);
    EXPECT_EQ(coach.inRow(), 1);
}

TEST(HintCoach, AShowingPassesThroughItsPartsAndEndsHidden) {
    struct Case {
        const char* name;
        HintPlan plan;
        std::vector<Phase> phases;
    };
    HintPlan two = tapPlan("girls", {220, 680});
    two.gestures.push_back({HintGesture::Kind::Tap, "anna", "", {600, 680}, {600, 680}});
    const Case cases[] = {
        {"tap", tapPlan("play", {384, 350}), {Phase::Appear, Phase::Press, Phase::Lift, Phase::Fade}},
        {"glide",
         glidePlan("shampoo", {150, 140}, {150, 300}),
         {Phase::Appear, Phase::Press, Phase::Glide, Phase::Lift, Phase::Fade}},
        {"two taps",
         two,
         {Phase::Appear, Phase::Press, Phase::Lift, Phase::Travel, Phase::Press, Phase::Lift, Phase::Fade}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HintCoach coach;
        ASSERT_GT(framesUntilShown(coach, c.plan, 1000), 0);
        const std::vector<Phase> phases = playOut(coach, c.plan);
        EXPECT_EQ(distinct(phases), c.phases);
        EXPECT_NEAR(phases.size() * kFrame, HintCoach::duration(c.plan), 2 * kFrame);
        EXPECT_FALSE(coach.shown());
        // The wait starts again from the showing's end.
        EXPECT_EQ(framesUntilShown(coach, c.plan, 1000), 240);
    }
}

TEST(HintCoach, AGlideTakesHoldPressedAndEndsWhereTheToolActs) {
    HintCoach coach;
    const HintPlan plan = glidePlan("shampoo", {150, 140}, {150, 300});
    ASSERT_GT(framesUntilShown(coach, plan, 1000), 0);
    EXPECT_FLOAT_EQ(coach.pose().opacity, 0);  // fading in
    float lastY = 140;
    while (coach.shown() && coach.pose().phase != Phase::Fade) {
        const HintCoach::Pose& p = coach.pose();
        EXPECT_EQ(p.at.x, 150);
        EXPECT_GE(p.at.y, lastY);  // only ever on its way
        lastY = p.at.y;
        if (p.phase == Phase::Glide) {
            EXPECT_FLOAT_EQ(p.pressed, 1);
        }
        coach.advance(kFrame, plan, false);
    }
    EXPECT_EQ(coach.pose().at, vx::Vec2(150, 300));
    EXPECT_FLOAT_EQ(coach.pose().pressed, 0);
}

TEST(HintCoach, ATouchHidesItAtOnceAndStartsTheWaitAgain) {
    HintCoach coach;
    const HintPlan plan = glidePlan("shampoo", {150, 140}, {150, 300});
    // Mid-glide.
    ASSERT_GT(framesUntilShown(coach, plan, 1000), 0);
    for (int n = 0; n < 40; ++n) coach.advance(kFrame, plan, false);
    ASSERT_EQ(coach.pose().phase, Phase::Glide);
    coach.touched();
    EXPECT_FALSE(coach.shown());
    EXPECT_TRUE(coach.showing().empty());
    EXPECT_EQ(framesUntilShown(coach, plan, 1000), 240);

    // A touch while waiting starts the wait again too.
    coach.touched();
    for (int n = 0; n < 200; ++n) coach.advance(kFrame, plan, false);
    coach.touched();
    EXPECT_EQ(framesUntilShown(coach, plan, 1000), 240);
}

TEST(HintCoach, NothingShowsWhileAFingerIsDownOrAToolHeld) {
    HintCoach coach;
    const HintPlan plan = tapPlan("play", {384, 350});
    for (int n = 0; n < 60 * 30; ++n) coach.advance(kFrame, plan, true);
    EXPECT_FALSE(coach.shown());
    // Let go: a whole wait from then.
    EXPECT_EQ(framesUntilShown(coach, plan, 1000), 240);
    // Showing when the finger comes down: gone that frame.
    coach.advance(kFrame, plan, true);
    EXPECT_FALSE(coach.shown());
}

TEST(HintCoach, ThreeShowingsOfOneStepInARowThenItWaitsLonger) {
    HintCoach coach;
    const HintPlan shampoo = glidePlan("shampoo", {150, 140}, {150, 300});
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        EXPECT_EQ(framesUntilShown(coach, shampoo, 2000), 240);
        EXPECT_EQ(coach.inRow(), showing);
        playOut(coach, shampoo);
    }
    // The fourth, and every later one of this step, after 15 s; a touch does not change that.
    EXPECT_EQ(framesUntilShown(coach, shampoo, 2000), 900);
    coach.touched();
    EXPECT_EQ(framesUntilShown(coach, shampoo, 2000), 900);
    EXPECT_EQ(coach.inRow(), 5);
    playOut(coach, shampoo);

    // A new step is shown after the short wait, and counts from one.
    const HintPlan shower = glidePlan("shower", {600, 140}, {150, 300});
    EXPECT_EQ(framesUntilShown(coach, shower, 2000), 240);
    EXPECT_EQ(coach.inRow(), 1);
    playOut(coach, shower);

    // So does the old one again, and any step once the scene is a new one.
    EXPECT_EQ(framesUntilShown(coach, shampoo, 2000), 240);
    for (int n = 0; n < 3; ++n) {
        playOut(coach, shampoo);
        framesUntilShown(coach, shampoo, 2000);
    }
    coach.restart();
    EXPECT_EQ(framesUntilShown(coach, shampoo, 2000), 240);
    EXPECT_EQ(coach.inRow(), 1);
}
