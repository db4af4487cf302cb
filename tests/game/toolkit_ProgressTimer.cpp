// The multi-state progress timer: which state's image shows for which percentage, and the
// ready-made bar.
#include <gtest/gtest.h>

#include "Classes/TIVProgressBar.h"
#include "Classes/TIVProgressTimerMulti.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "support/GameTestSupport.h"

namespace {

// Holds a fresh timer without states for each test. The three pictures share one size, so tests
// identify what is shown by sprite pointer rather than by dimensions.
class ProgressTimer : public vxtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        makeImage("low.png", 100, 20);
        makeImage("high.png", 100, 20);
        makeImage("mid.png", 100, 20);
        timer_ = vx::RefPtr<TIVProgressTimerMulti>(new TIVProgressTimerMulti());
        timer_->release();  // the RefPtr holds the only reference
    }
    // Which state's sprite the timer shows: its key, or -1.
    int shownState() const {
        // Compares pointers, not file names. The result is -1 both when there is no sprite and
        // when the timer still shows the separate copy made for its first state.
        for (const auto& [key, state] : timer_->states())
            if (timer_->getSprite() == state.sprite) return key;
        return -1;
    }
    vx::RefPtr<TIVProgressTimerMulti> timer_;
};

TEST_F(ProgressTimer, AnEmptyTimerShowsNothing) {
    EXPECT_EQ(timer_->getSprite(), nullptr);
    EXPECT_EQ(timer_->currentState(), -1);
    EXPECT_EQ(timer_->currentFrom(), -1.0f);
    EXPECT_EQ(timer_->currentTo(), -1.0f);
    // Without states there is nothing to pick, but the percentage is stored all the same.
    timer_->setPercentage(50);
    EXPECT_EQ(timer_->getSprite(), nullptr);
    EXPECT_EQ(timer_->getPercentage(), 50.0f);
}

TEST_F(ProgressTimer, TheFirstStateIsCurrentAndShownAtFullOpacity) {
    // The first state makes two sprites from one file. The timer shows its own copy at opacity
    // 255, while the state's sprite carries the requested 100 and is not shown yet.
    timer_->addState(0, 50, "low.png", 100);
    ASSERT_EQ(timer_->states().size(), 1u);
    EXPECT_EQ(timer_->currentState(), 0);
    EXPECT_EQ(timer_->currentFrom(), 0.0f);
    EXPECT_EQ(timer_->currentTo(), 50.0f);
    ASSERT_NE(timer_->getSprite(), nullptr);
    EXPECT_NE(timer_->getSprite(), timer_->states().at(0).sprite) << "a second sprite of the same file";
    EXPECT_EQ(timer_->getSprite()->getOpacity(), 255);
    EXPECT_EQ(timer_->states().at(0).sprite->getOpacity(), 100);
    EXPECT_EQ(timer_->states().at(0).sprite->referenceCount(), 2u) << "the timer's and this frame's pool";

    timer_->addState(51, 100, "high.png", 256 + 7);  // opacity cut to 8 bits
    EXPECT_EQ(timer_->states().at(1).sprite->getOpacity(), 7);
    // Adding a further state does not switch to it; only a percentage change can do that.
    EXPECT_EQ(timer_->currentState(), 0);

    const size_t states = timer_->states().size();
    // A state whose picture cannot be loaded is dropped whole, so no entry with a null sprite is
    // left behind.
    timer_->addState(0, 10, "missing.png");
    EXPECT_EQ(timer_->states().size(), states);
}

TEST_F(ProgressTimer, SwitchesStateOnlyWhenThePercentageLeavesTheCurrentRange) {
    // One percentage change, with the state that must be current and the sprite that must be
    // visible afterwards.
    struct Step {
        float percent;
        int current;
        int shown;  // -1: the first state's own copy, shown since the start
    };
    // The steps of a case run on one timer, since the outcome depends on the state reached before.
    // In the case with several matches, 50 first picks state 2, the later of the two that contain
    // it; 80 leaves 45 to 55 and picks state 1; 50 then stays in state 1, because 40 to 100 still
    // contains it.
    struct Case {
        const char* name;
        std::vector<std::tuple<float, float, const char*>> states;
        std::vector<Step> steps;
    } cases[] = {
        {"two ranges", {{0, 50, "low.png"}, {51, 100, "high.png"}}, {{75, 1, 1}, {60, 1, 1}, {20, 0, 0}}},
        {"overlap picks the later",
         {{0, 60, "low.png"}, {40, 100, "high.png"}},
         {{70, 1, 1}, {50, 1, 1}, {10, 0, 0}}},
        {"several matches: the last added wins",
         {{0, 10, "low.png"}, {40, 100, "high.png"}, {45, 55, "mid.png"}},
         {{50, 2, 2}, {80, 1, 1}, {50, 1, 1}}},
        {"outside every range keeps the image",
         {{10, 20, "low.png"}, {30, 40, "high.png"}},
         {{15, 0, -1}, {25, 0, -1}, {35, 1, 1}, {5, 1, 1}}},
        {"inside the first range searches nothing",
         {{0, 50, "low.png"}, {20, 100, "high.png"}},
         {{30, 0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new timer for each case keeps states and the current choice from carrying over; the
        // assignment also lets go of the previous timer.
        timer_ = vx::RefPtr<TIVProgressTimerMulti>(new TIVProgressTimerMulti());
        timer_->release();
        for (const auto& [from, to, file] : c.states) timer_->addState(from, to, file);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.percent);
            timer_->setPercentage(step.percent);
            EXPECT_EQ(timer_->currentState(), step.current);
            EXPECT_EQ(shownState(), step.shown);
            EXPECT_EQ(timer_->getPercentage(), step.percent);
        }
    }
}

TEST_F(ProgressTimer, PercentageIsKeptWithinZeroToAHundred) {
    // The range reaches to 1000 so that 150 lies inside it. The cut to 100 therefore comes from
    // the timer's own limit and not from the state's range.
    timer_->addState(0, 1000, "low.png");
    timer_->setPercentage(150);
    EXPECT_EQ(timer_->getPercentage(), 100.0f);
}

TEST_F(ProgressTimer, ReadyMadeBarGrowsAlongXFromTheRightTurnedRound) {
    // The arguments after the file are the state's range, 0 to 100, the starting percentage of 40
    // and the position.
    TIVProgressTimerMulti* bar = TIVProgressBar::addProgressBar("low.png", 0, 100, 40, vx::Vec2(200, 300));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->referenceCount(), 1u) << "owned by the caller";
    EXPECT_EQ(bar->getPosition(), vx::Vec2(200, 300));
    EXPECT_EQ(bar->getType(), vx::ProgressTimerType::Bar);
    EXPECT_EQ(bar->getRotation(), 180.0f);
    // A change rate of (1, 0) lets only the width vary, and the midpoint's x of 1 anchors the fill
    // at the right edge. The half turn puts that edge on the left, so the bar is seen to grow from
    // left to right.
    EXPECT_EQ(bar->getBarChangeRate(), vx::Vec2(1, 0));
    EXPECT_EQ(bar->getMidpoint(), vx::Vec2(1, 1));
    EXPECT_EQ(bar->getPercentage(), 40.0f);
    EXPECT_EQ(bar->states().size(), 1u);
    // The bar is neither pooled nor attached, so the caller's one reference has to be released
    // here.
    bar->release();
}

}  // namespace
