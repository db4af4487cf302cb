// Products, brushes and showers: the shampoo's foam and its rinse, the conditioner's build-up and
// rinse, the three painted masks and their rinses, the brushes' strokes into the cover, and the
// looping tool sound.
#include "engine/base/Scheduler.h"
#include "salon_fixture.h"

using namespace salontest;

namespace {
// Where the mask pictures lie: the middle of `maskLayer`.
constexpr float kMaskX = 354, kMaskY = 580;
}  // namespace

TEST_F(SalonTest, AFullShampooSpotFadesOverTwentyFiveMovesAndGoesOnTheTwentySixth) {
    makeovertheam* s = open();
    land(150, 140);
    // One move of the bottle takes a spot straight from 0 to 255, unlike the conditioner, which
    // builds up in steps of 2.
    moveTo(150, 300);  // over spot 0
    EXPECT_EQ(alpha(s->foamSpots[0]), 255);
    EXPECT_EQ(s->state().shampoo.shampooGate, 1);
    EXPECT_TRUE(s->state().shampoo.foamTouched);
    EXPECT_EQ(alpha(s->foamSpots[5]), 0);  // far away
    lift(150, 300);

    land(600, 140);
    // The x alternates between 151 and 150, so consecutive moves never repeat a point, and the
    // even last move ends at exactly 150, which the spray check below relies on.
    for (int move = 1; move <= 26; ++move) {
        moveTo(150 + float(move % 2), 300);
        // Each move takes 10 off: move 1 leaves 245 and move 25 leaves 5. The next step would be
        // -5, so move 26 must end at 0.
        ASSERT_EQ(alpha(s->foamSpots[0]), move <= 25 ? 255 - 10 * move : 0) << "move " << move;
    }
    EXPECT_TRUE(shows(s->tool(ToolShampooShower), "Water-Shower1.png"));
    EXPECT_EQ(s->showerSpray->getPosition(), vx::Vec2(150 - 50, 300 + 80));
    // The bottle also foamed spot 1, which the head rinsed alongside; spots never foamed count as
    // clear, so the step is done.
    EXPECT_EQ(alpha(s->foamSpots[1]), 0);
    EXPECT_TRUE(s->state().stepDone[1]);
}

TEST_F(SalonTest, RinsingAllTenFoamedSpotsCompletesTheShampooStepOnce) {
    // One finger position per foam spot. The same list serves both passes, so the shower retraces
    // the points where the bottle foamed.
    const float spots[10][2] = {{150, 300}, {100, 450}, {110, 600}, {130, 780}, {300, 780},
                                {480, 780}, {630, 740}, {650, 600}, {600, 420}, {560, 290}};
    makeovertheam* s = open();
    land(150, 140);
    for (const auto& p : spots) moveTo(p[0], p[1]);
    lift(150, 140);
    for (TIVImage* spot : s->foamSpots) EXPECT_EQ(alpha(spot), 255);

    land(600, 140);
    // A full spot needs 26 moves to clear, 25 steps from 255 down to 5 and one more to 0, so a
    // shorter wiggle would leave foam behind and the step open.
    for (const auto& p : spots) wiggle(p[0], p[1], 26);
    EXPECT_TRUE(s->state().stepDone[1]);
    // The gate reads 1 once the bottle has foamed a spot and 2 once the rinse has completed the
    // step.
    EXPECT_EQ(s->state().shampoo.shampooGate, 2);
    EXPECT_NE(s->starBurst(), nullptr);
    // The pointer is kept so that the further rinsing below can be shown to leave the same burst
    // in place; a second completion that made a new one would change it.
    vx::ParticleSystem* burst = s->starBurst();
    wiggle(150, 300, 3);
    EXPECT_EQ(s->starBurst(), burst);  // done once
}

TEST_F(SalonTest, AShowerOverNoFoamChangesOnlyItselfItsSprayAndItsSound) {
    makeovertheam* s = open();
    clearAudio();
    land(600, 140);
    moveTo(384, 700);
    for (TIVImage* spot : s->foamSpots) EXPECT_EQ(alpha(spot), 0);
    for (int level : s->state().shampoo.foamLevels) EXPECT_EQ(level, 0);
    EXPECT_EQ(s->tool(ToolShampooShower)->getPosition(), vx::Vec2(384, 700));
    EXPECT_EQ(s->showerSpray->getPosition(), vx::Vec2(334, 780));
    // The whole call list is compared, so an extra effect or a stop would fail here as well as a
    // missing loop.
    EXPECT_EQ(audioCalls(), std::vector<std::string>{"playEffect Shower.mp3 loop"});
}

TEST_F(SalonTest, TheConditionerBuildsUpOver127MovesAndIsFullOnThe128th) {
    makeovertheam* s = open();
    goToPage(2);
    land(150, 150);
    // Each move adds 2, so move 126 gives 252 and move 127 gives 254. Move 128 would reach 256;
    // the opacity is held at 255 instead, and the level and the growing flag both drop to 0. Row
    // 129 shows that further moves do not start the build-up again.
    const struct {
        int move, opacity, level, growing;
    } checks[] = {{1, 2, 2, 1},       {2, 4, 4, 1},     {126, 252, 252, 1},
                  {127, 254, 254, 1}, {128, 255, 0, 0}, {129, 255, 0, 0}};
    int move = 0;
    // The move count carries over from row to row, so the rows must stay in ascending order; each
    // row adds just the moves still lacking, such as 124 between the second and the third.
    for (const auto& c : checks) {
        while (move < c.move) moveTo(384 + float(++move % 2), 600);
        SCOPED_TRACE(c.move);
        EXPECT_EQ(alpha(s->conditionerFoam), c.opacity);
        EXPECT_EQ(s->state().conditioner.conditionerLevel, c.level);
        EXPECT_EQ(s->state().conditioner.conditionerGrowing, c.growing);
    }
    EXPECT_TRUE(s->conditionerFoam->isVisible());
    EXPECT_EQ(s->conditionerFoam->getPosition(), vx::Vec2(450, 550));
    EXPECT_EQ(s->state().conditioner.conditionerGate, 1);
    EXPECT_TRUE(s->state().productTouched);
}

TEST_F(SalonTest, TheConditionerRinsesOffOverTheHairIn127MovesAndCompletesOnThe128th) {
    makeovertheam* s = open();
    goToPage(2);
    land(150, 150);
    wiggle(384, 600, 128);
    lift(384, 600);

    land(600, 140);
    moveTo(392, 462);  // reads the full foam as 254, then rinses
    EXPECT_EQ(alpha(s->conditionerFoam), 252);
    // Here the counter equals the opacity just shown, because 2 is taken off before it is applied.
    // The mask's counter differs: it already holds the value for the next move.
    EXPECT_EQ(s->state().conditioner.conditionerRinse, 252);
    // The count starts at 2 because the move above was the first. After move n the opacity is 254
    // - 2n, so move 127 reaches 0, yet the step completes only on the following move, which finds
    // nothing left.
    for (int move = 2; move <= 127; ++move) moveTo(392 + float(move % 2), 462);
    EXPECT_EQ(alpha(s->conditionerFoam), 0);
    EXPECT_FALSE(s->state().stepDone[2]);
    moveTo(392, 462);
    EXPECT_TRUE(s->state().stepDone[2]);
    EXPECT_EQ(s->state().conditioner.conditionerGate, 2);
    EXPECT_NE(s->starBurst(), nullptr);
}

TEST_F(SalonTest, RinsingAPartialConditionerStartsFromItsOpacityMadeEven) {
    makeovertheam* s = open();
    goToPage(2);
    land(150, 150);
    wiggle(384, 600, 50);  // opacity 100
    lift(384, 600);
    // Building up in twos gives even values below full, so an odd opacity has to be set by hand.
    // The rinse reads 101 as 100 and takes 2 off, giving 98; without the rounding it would be 99.
    s->conditionerFoam->applyAlpha(101);
    land(600, 140);
    moveTo(392, 462);
    EXPECT_EQ(alpha(s->conditionerFoam), 98);
    EXPECT_EQ(s->state().conditioner.conditionerRinse, 98);
}

// With no product taken the showers count nothing down, or find their gate closed.
TEST_F(SalonTest, RinsingWithoutTheProductCompletesNothing) {
    const struct {
        int page;
        float x, y;
        int step;
    } showers[] = {{1, 600, 140, 1}, {2, 600, 140, 2}, {4, 600, 140, 3}, {5, 600, 140, 4}, {7, 650, 140, 5}};
    for (const auto& sh : showers) {
        SCOPED_TRACE(sh.step);
        makeovertheam* s = open();
        goToPage(sh.page);
        land(sh.x, sh.y);
        // 140 moves are more than the 128 that a full conditioner or mask rinse takes, so a shower
        // that wrongly counted down would have completed its step by now.
        wiggle(kMaskX, kMaskY, 140);
        for (bool done : s->state().stepDone) EXPECT_FALSE(done);
        EXPECT_EQ(s->starBurst(), nullptr);
        EXPECT_EQ(alpha(s->maskLayer), 255);
        vx::Director::instance().reset();
    }
}

TEST_F(SalonTest, EachMaskRinsesOffIn127MovesAndCompletesItsStepOnThe128th) {
    const struct {
        int page;
        vx::Vec2 brush, shower;
        int step;
        bool fadesFace;
    } masks[] = {{4, {300, 70}, {600, 140}, 3, false},
                 {5, {350, 80}, {600, 140}, 4, false},
                 {7, {200, 50}, {650, 140}, 5, true}};
    // Each round opens its own salon and resets the director at the end, so one mask's rinse count
    // cannot carry into the next.
    for (const auto& m : masks) {
        SCOPED_TRACE(m.step);
        makeovertheam* s = open();
        goToPage(m.page);
        land(m.brush.x, m.brush.y);
        // One move is enough to make the later rinse count, even though a brush's first move from
        // the strip paints nothing.
        moveTo(kMaskX, kMaskY);
        lift(kMaskX, kMaskY);

        land(m.shower.x, m.shower.y);
        moveTo(kMaskX, kMaskY);
        EXPECT_EQ(alpha(s->maskLayer), 255);
        // The first rinse move shows 255 and takes nothing off visibly, so move n shows 255 - 2(n
        // - 1). Move 127 therefore shows 3, and move 128 completes the step without lowering it
        // further.
        for (int move = 2; move <= 127; ++move) moveTo(kMaskX + float(move % 2), kMaskY);
        EXPECT_EQ(alpha(s->maskLayer), 3);
        // Only the honey rinse on page 7 fades this picture, in step with the mask; the other two
        // must leave it at 255.
        EXPECT_EQ(alpha(s->faceBlackag), m.fadesFace ? 3 : 255);
        EXPECT_FALSE(s->state().stepDone[m.step]);
        moveTo(kMaskX, kMaskY);
        EXPECT_TRUE(s->state().stepDone[m.step]);
        EXPECT_NE(s->starBurst(), nullptr);
        wiggle(kMaskX, kMaskY, 5);
        EXPECT_EQ(alpha(s->maskLayer), 3);  // it stays faintly there
        vx::Director::instance().reset();
    }
}

TEST_F(SalonTest, RinsingPausesOffTheMaskAndAFreshApplicationRestartsTheCount) {
    makeovertheam* s = open();
    goToPage(4);
    land(300, 70);
    moveTo(kMaskX, kMaskY);
    lift(kMaskX, kMaskY);
    land(600, 140);
    wiggle(kMaskX, kMaskY, 10);  // 255 ... 237
    EXPECT_EQ(alpha(s->maskLayer), 237);
    wiggle(700, 950, 10);  // off the mask
    // The counter holds the opacity for the next move over the mask: the tenth move showed 255 -
    // 18 = 237 and left 235 behind. Ten moves elsewhere do not touch it, so the move back shows
    // 235.
    EXPECT_EQ(s->state().mask.maskRinse, 235);
    moveTo(kMaskX, kMaskY);
    EXPECT_EQ(alpha(s->maskLayer), 235);
    lift(kMaskX, kMaskY);

    land(300, 70);
    moveTo(kMaskX, kMaskY);
    lift(kMaskX, kMaskY);
    land(600, 140);
    moveTo(kMaskX, kMaskY);
    // Taking the brush to the mask again restarts the count: this move shows 255 and leaves 253,
    // where a continued count would have gone on below 235.
    EXPECT_EQ(s->state().mask.maskRinse, 253);
}

TEST_F(SalonTest, TheHoneyRinseStartsTheCucumberTimerOncePerArming) {
    makeovertheam* s = open();
    goToPage(7);
    // The honey brush is not used in this test, so the flag must follow from the shower being over
    // the mask, whether or not there is honey to rinse.
    land(650, 140);
    moveTo(700, 950);  // off the mask: no timer
    EXPECT_EQ(s->state().slices.cucumberTimerIdle, 0);
    moveTo(kMaskX, kMaskY);
    EXPECT_EQ(s->state().slices.cucumberTimerIdle, 1);
    EXPECT_EQ(s->tool(ToolHoneyShower)->getLocalZOrder(), 550);
    EXPECT_TRUE(shows(s->tool(ToolHoneyShower), "Water-Shower4.png"));
}

// --- Brushes

TEST_F(SalonTest, ABrushStrokesFromWhereTheFingerLandedOneUnitApartUpToTheCurrentPoint) {
    makeovertheam* s = open();
    goToPage(4);
    land(300, 70);
    EXPECT_EQ(s->state().strokeFrom, vx::Vec2(300, 70));
    // Earlier draws are dropped, so the stamps read below come from the moves that follow.
    recorder.forget();
    moveTo(kMaskX, kMaskY);  // the tip is still on the strip: nothing painted yet
    EXPECT_TRUE(stamps().empty());
    EXPECT_EQ(s->maskBrushTip->getPosition(), vx::Vec2(kMaskX, kMaskY));

    // Whether to paint is decided by where the tip was before the move. The first move found it on
    // the strip, so it only brought the tip over and left the stroke's start at the landing point;
    // this one finds it on the mask and paints the whole way from there.
    moveTo(kMaskX, kMaskY + 10.5f);  // paints the line from the landing point
    const std::vector<RecordingRenderer::Draw> line = stamps();
    const vx::Vec2 from(300, 70), to(kMaskX, kMaskY + 10.5f);
    const float d = std::hypot(to.x - from.x, to.y - from.y);
    // The distance is about 523.3, giving 523 stamps at 0 to 522 units from the start. The end
    // point itself gets none; the next stroke begins there.
    ASSERT_EQ(line.size(), size_t(d));
    for (size_t i = 0; i < line.size(); ++i) {
        const float t = float(i) / d;
        EXPECT_NEAR(line[i].centre.x, from.x + (to.x - from.x) * t, 1e-3) << i;
        EXPECT_NEAR(line[i].centre.y, from.y + (to.y - from.y) * t, 1e-3) << i;
        EXPECT_EQ(line[i].mask, vx::ColorMask::alphaOnly()) << i;
        // With these factors the target's alpha is multiplied by one minus the stamp's alpha, and
        // the mask leaves colour alone. An opaque part of the stamp thus clears the cover to 0,
        // and a transparent part changes nothing.
        EXPECT_EQ(line[i].blend, (vx::BlendFunc{vx::blend::kZero, vx::blend::kOneMinusSrcAlpha})) << i;
    }
    EXPECT_EQ(s->state().strokeFrom, to);

    // Random whole angles.
    std::vector<int> angles;
    for (const auto& st : line) {
        EXPECT_NEAR(st.angle, std::round(st.angle), 0.05) << st.angle;
        // Rounding comes before the modulo, so an angle read back as 359.98 counts as 0 and not as
        // a separate 360.
        angles.push_back(int(std::lround(st.angle)) % 360);
    }
    std::sort(angles.begin(), angles.end());
    // The sort above is needed because std::unique only drops equal neighbours. If all 360 whole
    // angles are equally likely, 523 stamps give about 276 different ones, so 100 leaves ample
    // room for chance.
    EXPECT_GT(std::unique(angles.begin(), angles.end()) - angles.begin(), 100);
}

TEST_F(SalonTest, AStrokeShorterThanOneUnitStampsNothing) {
    // The last entry is exactly one unit, which must also stamp nothing: a stroke has to be longer
    // than 1.
    const float steps[] = {0.4f, 0.5f, 0.9f, 1.0f};
    makeovertheam* s = open();
    goToPage(5);
    land(350, 80);
    moveTo(kMaskX, kMaskY);
    moveTo(kMaskX, kMaskY);  // paints the line from the strip; the stroke now starts here
    for (float step : steps) {
        SCOPED_TRACE(step);
        recorder.forget();
        const vx::Vec2 at = s->state().strokeFrom;
        moveTo(at.x + step, at.y);
        EXPECT_TRUE(stamps().empty());
        // The start moves on even when nothing is stamped, so the four pieces, 2.8 units together,
        // never add up to a stamp.
        EXPECT_EQ(s->state().strokeFrom, vx::Vec2(at.x + step, at.y));  // the short piece is dropped
    }
    recorder.forget();
    // A length of 1.5 passes the limit and is cut down to one whole stamp.
    moveTo(s->state().strokeFrom.x + 1.5f, s->state().strokeFrom.y);
    EXPECT_EQ(stamps().size(), 1u);
}

TEST_F(SalonTest, TheHoneyBrushTipRidesTwentyUnitsLeftOfTheFinger) {
    makeovertheam* s = open();
    goToPage(7);
    land(200, 50);
    moveTo(300, 500);
    // The tip is checked apart from the tool because they part here: the tool stays under the
    // finger at 300 and the tip sits at 280. The mask brush's tip has no such offset.
    EXPECT_EQ(s->honeyBrushTip->getPosition(), vx::Vec2(280, 500));
    EXPECT_EQ(s->tool(ToolHoneyBrush)->getPosition(), vx::Vec2(300, 500));
    EXPECT_TRUE(s->state().productTouched);
}

TEST_F(SalonTest, APaintingJumpOutsideTheMaskDrawsOneStraightStrokeFromWherePaintingStopped) {
    makeovertheam* s = open();
    goToPage(4);
    land(300, 70);
    moveTo(kMaskX, kMaskY);
    moveTo(kMaskX, kMaskY);
    const vx::Vec2 stopped = s->state().strokeFrom;
    moveTo(700, 950);  // the tip is still over the mask from the last move: paints towards here
    moveTo(700, 960);  // off the mask: nothing
    recorder.forget();
    moveTo(700, 970);
    EXPECT_TRUE(stamps().empty());
    EXPECT_NE(s->state().strokeFrom, stopped);
    // The start stays where the last painting move ended while the tip is off the mask. It is
    // saved before the finger returns, so the stroke's first stamp can be compared with it.
    const vx::Vec2 offAt = s->state().strokeFrom;
    moveTo(kMaskX + 10, kMaskY);  // tip off the mask until this move puts it back
    moveTo(kMaskX + 20, kMaskY);
    const auto line = stamps();
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(line.front().centre.x, offAt.x, 1e-3);
    EXPECT_NEAR(line.front().centre.y, offAt.y, 1e-3);
}

// --- The looping tool sound

TEST_F(SalonTest, TheToolSoundLoopsOncePerHoldAndAgainAfterARelease) {
    for (int muted = 0; muted <= 1; ++muted) {
        SCOPED_TRACE(muted);
        makeovertheam* s = open();
        // Muting suppresses the loop but not the stop on release, so the muted round still expects
        // two stops.
        tempsound = muted;
        clearAudio();
        land(600, 140);
        wiggle(384, 700, 5);
        // The value is 2 while the loop has been started for this hold, which keeps the other four
        // moves from starting it again; lifting puts it back to 1.
        EXPECT_EQ(s->state().loopSoundArmed, 2);
        lift(384, 700);
        EXPECT_EQ(s->state().loopSoundArmed, 1);
        // A released shower rests 10 units above the place where it was built, so the second hold
        // lands at 150 and not 140.
        land(600, 150);
        moveTo(384, 700);
        lift(384, 700);
        const std::vector<std::string> expected =
            muted ? std::vector<std::string>{"stopAllEffects", "stopAllEffects"}
                  : std::vector<std::string>{"playEffect Shower.mp3 loop", "stopAllEffects",
                                             "playEffect Shower.mp3 loop", "stopAllEffects"};
        EXPECT_EQ(audioCalls(), expected);
        vx::Director::instance().reset();
        // This is a global that outlives the scene, so it is put back before other tests run.
        tempsound = 0;
    }
}

TEST_F(SalonTest, EachProductToolLoopsItsOwnSound) {
    const struct {
        int page;
        vx::Vec2 home;
        const char* sound;
    } tools[] = {{1, {150, 140}, "Shampoo_Bubbles.mp3"}, {2, {150, 150}, "Hair_Wash.mp3"},
                 {2, {600, 140}, "Shower.mp3"},          {4, {300, 70}, "scrab.mp3"},
                 {5, {600, 140}, "Shower.mp3"},          {7, {650, 140}, "Shower.mp3"}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.sound);
        open();
        goToPage(t.page);
        // The list is cleared after the page change, so that sounds made on the way to the page do
        // not count against the tool.
        clearAudio();
        land(t.home.x, t.home.y);
        wiggle(kMaskX, kMaskY, 4);  // a brush sounds from its second move, once its tip is on the mask
        // Four moves must give a single call: the loop starts once and is not started again while
        // the hold lasts.
        EXPECT_EQ(audioCalls(), std::vector<std::string>{std::string("playEffect ") + t.sound + " loop"});
        vx::Director::instance().reset();
    }
}
