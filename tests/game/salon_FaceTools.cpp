// The tools that act on the girl directly: the steamer, the pimple and mark removers, the eyebrow
// remover, the shade stick, the dryer, the towel and the cucumber slices.
#include "salon_fixture.h"

using namespace salontest;

namespace {
// Centres of the pimples in the order of the layer's pimples array. The marks use the same
// indices, so entry i serves both pimples[i] and pimpleMarks[i], and reordering the table breaks
// the tests that count the first eight.
constexpr float kPimples[9][2] = {{340, 610}, {260, 680}, {385, 730}, {450, 450}, {480, 490},
                                  {280, 380}, {300, 440}, {210, 470}, {380, 320}};
}  // namespace

TEST_F(SalonTest, TheSteamerFadesTheSpotsIn127MovesAnywhereAndClearsThemOnThe128th) {
    makeovertheam* s = open();
    goToPage(6);
    clearAudio();
    land(110, 150);
    moveTo(700, 950);  // far from the face: it still works
    // Each move takes 2 off the alpha: 255 becomes 253 here, and 127 moves leave 255 - 254 = 1.
    // The 128th has less than 2 left to take and must end at exactly 0.
    EXPECT_EQ(alpha(s->faceDot), 253);
    // The puff sits 100 left of the finger and 50 above it, while the steamer itself lies right
    // under the finger.
    EXPECT_EQ(s->steamPuff->getPosition(), vx::Vec2(600, 1000));
    EXPECT_EQ(s->tool(ToolSteamer)->getPosition(), vx::Vec2(700, 950));
    wiggle(700, 950, 126);
    EXPECT_EQ(alpha(s->faceDot), 1);
    EXPECT_FALSE(s->state().stepDone[6]);
    moveTo(700, 950);
    EXPECT_EQ(alpha(s->faceDot), 0);
    EXPECT_TRUE(s->state().stepDone[6]);
    EXPECT_EQ(s->state().steamer.steamGate, 2);
    EXPECT_NE(s->starBurst(), nullptr);
    // The loop was asked for once over all 128 moves; a second start would layer the sound.
    EXPECT_EQ(audioCount("playEffect steam.mp3 loop"), 1u);
    lift(700, 950);
    // Letting go parks the puff far outside the 768 x 1024 screen.
    EXPECT_EQ(s->steamPuff->getPosition(), vx::Vec2(13000, 13000));
}

TEST_F(SalonTest, AMoveWithNoToolHeldDoesNothing) {
    makeovertheam* s = open();
    goToPage(6);
    land(384, 250);  // empty strip space
    wiggle(400, 500, 10);
    EXPECT_EQ(alpha(s->faceDot), 255);
    EXPECT_EQ(s->tool(ToolSteamer)->getPosition(), vx::Vec2(110, 150));
    // The ten moves alternate between x = 400 and 401 and end on 401. The touch point and the
    // stroke's end follow the finger even though no tool moves with it.
    EXPECT_EQ(s->touchPoint(), vx::Vec2(401, 500));
    EXPECT_EQ(s->state().strokeTo, vx::Vec2(401, 500));
}

TEST_F(SalonTest, RemovingTheFirstEightPimplesCompletesStepSevenWithTheNinthLeft) {
    makeovertheam* s = open();
    goToPage(6);
    land(380, 80);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(s->state().stepDone[7]);
        // The finger goes 95 right of the pimple and 30 below it: for the first, (435, 580) puts
        // the tip on (340, 610).
        moveTo(kPimples[i][0] + 95, kPimples[i][1] - 30);  // the tip sits up and left of the finger
        EXPECT_EQ(s->pimpleTip->getPosition(), vx::Vec2(kPimples[i][0], kPimples[i][1]));
        EXPECT_EQ(alpha(s->pimples[i]), 0);
        // Removal changes the tag from -1 to 100 + i, so the tag tells a removed pimple from one
        // still there, as the ninth shows below.
        EXPECT_EQ(s->pimples[i]->getTag(), 100 + i);
    }
    EXPECT_TRUE(s->state().stepDone[7]);
    EXPECT_EQ(s->state().pimpleRemover.pimpleGate, 0);
    EXPECT_EQ(alpha(s->pimples[8]), 255);
    EXPECT_EQ(s->pimples[8]->getTag(), -1);
    // The ninth can still go; the step is not done again.
    vx::ParticleSystem* burst = s->starBurst();
    // The gate is already 0, yet the tool still held goes on removing pimples; the gate only keeps
    // the step from completing twice.
    moveTo(kPimples[8][0] + 95, kPimples[8][1] - 30);
    EXPECT_EQ(alpha(s->pimples[8]), 0);
    EXPECT_EQ(s->pimples[8]->getTag(), 108);
    // The same pointer as before, so the ninth pimple set off no new star burst.
    EXPECT_EQ(s->starBurst(), burst);
}

TEST_F(SalonTest, AMarkCannotGoBeforeItsPimple) {
    makeovertheam* s = open();
    goToPage(6);
    land(530, 80);
    wiggle(kPimples[0][0] + 30, kPimples[0][1] - 20, 20);
    // This tip sits 30 left of the finger and 20 above it. The last of the twenty moves is at x =
    // 371, which puts the tip on 341, one unit off the centre and still over the mark that refuses
    // to go.
    EXPECT_EQ(s->dotTip->getPosition(), vx::Vec2(kPimples[0][0] + 1, kPimples[0][1]));
    EXPECT_EQ(alpha(s->pimpleMarks[0]), 255);
    lift(0, 0);

    land(380, 80);
    moveTo(kPimples[0][0] + 95, kPimples[0][1] - 30);
    lift(0, 0);
    land(530, 80);
    // With the pimple gone, a single move does what twenty could not.
    moveTo(kPimples[0][0] + 30, kPimples[0][1] - 20);
    EXPECT_EQ(alpha(s->pimpleMarks[0]), 0);
}

TEST_F(SalonTest, RemovingTheFirstEightMarksCompletesStepEight) {
    makeovertheam* s = open();
    goToPage(6);
    land(380, 80);
    // All nine pimples go, so no mark is blocked by its pimple: the ninth mark stays at the end
    // only because the tip never visits it.
    for (const auto& p : kPimples) moveTo(p[0] + 95, p[1] - 30);
    lift(0, 0);
    EXPECT_TRUE(s->state().stepDone[7]);
    // The marks below still go with this flag down: what frees a mark is the removal of its own
    // pimple, not the flag of step 7.
    s->state().stepDone[7] = false;

    land(530, 80);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(s->state().stepDone[8]) << i;
        moveTo(kPimples[i][0] + 30, kPimples[i][1] - 20);
        EXPECT_EQ(alpha(s->pimpleMarks[i]), 0) << i;
    }
    EXPECT_TRUE(s->state().stepDone[8]);
    EXPECT_EQ(s->state().dotRemover.dotGate, 0);
    EXPECT_EQ(alpha(s->pimpleMarks[8]), 255);
}

TEST_F(SalonTest, TheEyebrowRemoverPlucksEachStrandAtFirstTouchAndTurnsOnce) {
    // Strand centres in the order of browStrands: the first ten form the brow at x 190 to 290, the
    // other nine the one at x 400 to 500.
    const float strands[19][2] = {{290, 634}, {270, 638}, {250, 642}, {230, 646}, {210, 648},
                                  {190, 644}, {285, 608}, {265, 616}, {240, 622}, {210, 624},
                                  {400, 640}, {420, 652}, {440, 664}, {460, 670}, {480, 672},
                                  {410, 615}, {440, 635}, {470, 647}, {500, 654}};
    makeovertheam* s = open();
    goToPage(8);
    TIVImage* remover = s->tool(ToolEyebrowRemover);
    land(550, 70);
    moveTo(384, 300);  // nothing under the tip
    // The tip is 10 left of the finger and 100 above it. At y = 400 it is far below the lowest
    // strand, at 608, so the tool turns without plucking anything.
    EXPECT_EQ(s->browTip->getPosition(), vx::Vec2(374, 400));
    EXPECT_TRUE(shows(remover, "eyebrow-remover-animation-1.png"));
    EXPECT_EQ(s->state().eyebrowRemover.browToolTurned, 1);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(remover->getRotation(), 90);

    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE(i);
        moveTo(strands[i][0] + 10, strands[i][1] - 100);
        EXPECT_EQ(alpha(s->browStrands[i]), 0);
        EXPECT_TRUE(shows(remover, "eyebrow-remover-animation-2.png"));
        // Strands lie close: the tip may take a neighbour with it.
        bool allGone = true;
        for (TIVImage* strand : s->browStrands) allGone = allGone && alpha(strand) == 0;
        // Compared with the strands themselves and not with the pass number, since a neighbour
        // taken early can complete step 9 before the nineteenth pass. The step must come up
        // exactly when the last strand goes.
        EXPECT_EQ(s->state().stepDone[9], allGone);
    }
    EXPECT_TRUE(s->state().stepDone[9]);
    EXPECT_EQ(s->state().eyebrowRemover.browGate, 0);
    moveTo(384, 300);
    EXPECT_TRUE(shows(remover, "eyebrow-remover-animation-1.png"));
    seconds(0.2f);
    EXPECT_FLOAT_EQ(remover->getRotation(), 90);  // turned only once per hold
}

TEST_F(SalonTest, AShadeFadesOverElevenOverlappingMovesAndThenStaysGone) {
    const struct {
        float x;
        int step;
        bool left;
    } sides[] = {{257, 10, true}, {465, 11, false}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.step);
        makeovertheam* s = open();
        goToPage(8);
        TIVImage* shade = side.left ? s->leftShade : s->rightShade;
        TIVImage* other = side.left ? s->rightShade : s->leftShade;
        land(150, 70);
        for (int move = 1; move <= 11; ++move) {
            // The x alternates by one unit so that every move is to a new point. The tip is 80
            // above the finger, hence 532 - 80.
            moveTo(side.x + float(move % 2), 532 - 80);
            // The first move only finds the shade and leaves it at 255. Each later one takes 25,
            // down to 30 on the tenth; the eleventh would leave 5, but the shade is cleared to 0
            // and the step is done.
            EXPECT_EQ(alpha(shade), move <= 10 ? 255 - 25 * (move - 1) : 0) << move;
            EXPECT_EQ(s->state().stepDone[side.step], move == 11) << move;
        }
        EXPECT_EQ(s->shadeTip->getPosition(), vx::Vec2(side.x + 1, 532));
        EXPECT_EQ(alpha(other), 255);
        EXPECT_EQ(side.left ? s->state().shadeStick.leftShadeGate : s->state().shadeStick.rightShadeGate, 0);
        EXPECT_EQ(side.left ? s->state().shadeStick.leftShadeFading : s->state().shadeStick.rightShadeFading,
                  0);
        // More moves in this hold, and then a second hold, must not bring the shade back: its gate
        // is closed for good.
        wiggle(side.x, 452, 5);
        lift(side.x, 452);
        land(150, 70);
        wiggle(side.x, 452, 5);
        EXPECT_EQ(alpha(shade), 0);
        vx::Director::instance().reset();
    }
}

TEST_F(SalonTest, AShadeStickHoldReadsTheShadesAgainAndCarriesOn) {
    makeovertheam* s = open();
    goToPage(8);
    land(150, 70);
    wiggle(257, 452, 4);  // 255, 230, 205, 180
    lift(257, 452);
    EXPECT_EQ(alpha(s->leftShade), 180);
    // Letting go lowers the turned flag, so the next hold can turn the stick again.
    EXPECT_EQ(s->state().shadeStick.shadeToolTurned, 0);
    seconds(0.2f);
    land(150, 70);
    // The first move of the new hold again takes nothing and stays at 180. Seven more take 175,
    // and the 5 that would be left is cleared to 0.
    wiggle(257, 452, 8);  // 180 ... 5: the eighth move clears it
    EXPECT_EQ(alpha(s->leftShade), 0);
    EXPECT_TRUE(s->state().stepDone[10]);
}

TEST_F(SalonTest, TheDryerFacesTheMiddleAndBlowsFromItsNozzle) {
    const struct {
        float x, y;
        bool mirrored;
        vx::Vec2 air;
    } moves[] = {{200, 500, true, {380, 560}},
                 {384, 500, true, {564, 560}},
                 {385, 500, false, {305, 560}},
                 {600, 700, false, {520, 760}}};
    makeovertheam* s = open();
    goToPage(3);
    clearAudio();
    land(150, 140);
    for (const auto& m : moves) {
        SCOPED_TRACE(m.x);
        moveTo(m.x, m.y);
        // The flip happens at x = 384, the middle of the 768-wide screen, which still counts as
        // the left half; 385 is the first unmirrored position.
        EXPECT_EQ(s->tool(ToolDryer)->isFlipX(), m.mirrored);
        // The air starts 60 above the finger, and 180 to its right when mirrored or 80 to its left
        // when not: 200 + 180 = 380 and 385 - 80 = 305.
        EXPECT_EQ(s->dryerBlow->getPosition(), m.air);
    }
    // None of the four moves so far has dried the hair, though the blower ran throughout; only the
    // move up to (380, 800) changes the picture.
    EXPECT_TRUE(shows(s->hairImage, "wash-hair.png"));
    moveTo(380, 800);
    EXPECT_TRUE(shows(s->hairImage, "dryar-hair.png"));
    EXPECT_EQ(audioCount("playEffect Hairdryer.mp3 loop"), 1u);
}

TEST_F(SalonTest, TheTowelWrapsTheHairEightTenthsOfASecondAfterItStartsMoving) {
    for (int muted = 0; muted <= 1; ++muted) {
        SCOPED_TRACE(muted);
        makeovertheam* s = open();
        tempsound = muted;
        goToPage(3);
        clearAudio();
        land(600, 70);
        moveTo(400, 800);
        EXPECT_TRUE(shows(s->tool(ToolTowel), "character-towel.png"));
        EXPECT_EQ(s->tool(ToolTowel)->getPosition(), vx::Vec2(400, 800));
        for (int i = 0; i < 40; ++i) moveTo(400 + float(i % 2), 800);  // every move asks again
        EXPECT_FALSE(shows(s->hairImage, "towel-hair.png"));
        // Ten frames are about 0.17 s, so the towel can appear now only if the 0.8 s has been
        // counted from the first move. A delay restarted by every move would still be running.
        frames(10);
        EXPECT_TRUE(shows(s->hairImage, "towel-hair.png"));
        // One sound for 41 moves: the repeated requests did not queue further wraps. Muting drops
        // the sound but not the change of hair.
        EXPECT_EQ(audioCount("playEffect item_selection_3.mp3"), muted ? 0u : 1u);
        vx::Director::instance().reset();
        tempsound = 0;
    }
}

TEST_F(SalonTest, TheLeftSliceIsCarriedFromThePlateToTheLeftEyeAndStaysThere) {
    makeovertheam* s = open();
    goToPage(7);
    land(425, 100);
    EXPECT_EQ(s->state().activeTool, ToolLeftSlice);
    EXPECT_FALSE(s->plateSlices[0]->isVisible());  // taken off the plate
    EXPECT_TRUE(s->sliceCarrier->isVisible());     // and shown in the finger at once
    EXPECT_EQ(s->sliceCarrier->getPosition(), vx::Vec2(425, 100));
    ASSERT_NE(s->carriedSlice, nullptr);
    EXPECT_LT(s->carriedSlice->getScaleX(), 0.6f);  // taken at about the plate slice's size
    moveTo(400, 100);
    EXPECT_EQ(s->sliceCarrier->getPosition(), vx::Vec2(400, 100));
    slide(400, 100, 360, 100);
    EXPECT_TRUE(s->sliceCarrier->isVisible());
    EXPECT_EQ(s->sliceCarrier->getPosition(), vx::Vec2(360, 100));
    // What the finger carries has grown from the plate slice's size to the eye's (the carrier's
    // own box, which decides where it lands, stays the marker's).
    seconds(0.3f);
    EXPECT_EQ(s->carriedSlice->getParent(), s->sliceCarrier);
    EXPECT_TRUE(s->carriedSlice->isVisible());
    const vx::Size onEye = s->faceSlices[0]->boundingBox().size;
    const vx::Size inFinger = s->carriedSlice->boundingBox().size;
    // The carried slice is a child of the carrier, so its box is in the carrier's own coordinates.
    // Multiplying by the carrier's scale makes it comparable with the slice on the face.
    EXPECT_FLOAT_EQ(inFinger.width * s->sliceCarrier->getScaleX(), onEye.width);
    EXPECT_FLOAT_EQ(inFinger.height * s->sliceCarrier->getScaleY(), onEye.height);
    EXPECT_EQ(s->sliceCarrier->boundingBox().size, vx::Size(40, 40));
    slide(360, 100, 250, 520);
    EXPECT_TRUE(s->faceSlices[0]->isVisible());
    EXPECT_FALSE(s->faceSlices[1]->isVisible());
    EXPECT_FALSE(s->sliceCarrier->isVisible());
    EXPECT_TRUE(s->state().slices.leftSliceUsed);
    // Settled stays 1 from the landing until the finger lifts, and further movement in that time
    // must carry nothing.
    EXPECT_EQ(s->state().slices.sliceSettled, 1);
    const vx::Vec2 settled = s->plateSlices[0]->getPosition();
    slide(250, 520, 255, 530, 2);
    EXPECT_EQ(s->plateSlices[0]->getPosition(), settled);
    lift(255, 530);
    EXPECT_FALSE(s->plateSlices[0]->isVisible());  // on the eye, not on the plate
    // The plate slice goes back to its home place although hidden, and the carrier returns to its
    // own start, ready for the next hold.
    EXPECT_EQ(s->plateSlices[0]->getPosition(), vx::Vec2(480, 80));
    EXPECT_EQ(s->sliceCarrier->getPosition(), vx::Vec2(400, 100));
    EXPECT_EQ(s->state().slices.sliceSettled, 0);
}

// A child's drag: straight from the slice on the plate to an eye in ten moves of about 50 units.
// The slice shows under the finger all the way until it lies on the eye.
TEST_F(SalonTest, AStraightTenMoveDragLaysEitherSliceOnEitherEye) {
    const struct {
        const char* what;
        vx::Vec2 grab;
        int slice;
        vx::Vec2 eye;
        int face;
    } drags[] = {{"left slice to the left eye", {425, 100}, 0, {200, 550}, 0},
                 {"left slice to the right eye", {425, 100}, 0, {520, 550}, 1},
                 {"right slice to the right eye", {530, 100}, 1, {520, 550}, 1},
                 {"right slice to the left eye", {530, 100}, 1, {200, 550}, 0}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.what);
        makeovertheam* s = open();
        goToPage(7);
        land(d.grab.x, d.grab.y);
        const auto& layerChildren = s->getChildren();
        // Gives a node's index among the layer's children. Of children with equal z order the
        // later one is drawn on top, so the carrier must come after the strip.
        const auto at = [&](const vx::Node* n) {
            return std::find(layerChildren.begin(), layerChildren.end(), n) - layerChildren.begin();
        };
        EXPECT_GT(at(s->sliceCarrier), at(s->toolStrip)) << "drawn over the plate, not hidden under it";
        for (int i = 1; i <= 10; ++i) {
            // A tenth of the way each time: from (425, 100) to (200, 550) a move is (-22.5, 45),
            // about 50 units long.
            const vx::Vec2 at = d.grab + (d.eye - d.grab) * (float(i) / 10);
            moveTo(at.x, at.y);
            SCOPED_TRACE(testing::Message() << "move " << i);
            EXPECT_FALSE(s->plateSlices[d.slice]->isVisible());
            // The slice may land before the tenth move, when the carrier's box first reaches the
            // eye, so each move is checked according to whether it has settled yet.
            if (s->state().slices.sliceSettled == 0) {
                EXPECT_TRUE(s->sliceCarrier->isVisible()) << "the slice vanished under the finger";
                EXPECT_EQ(s->sliceCarrier->getPosition(), at);
            } else {
                EXPECT_FALSE(s->sliceCarrier->isVisible());
                EXPECT_TRUE(s->faceSlices[d.face]->isVisible());
            }
        }
        EXPECT_TRUE(s->faceSlices[d.face]->isVisible());
        EXPECT_FALSE(s->faceSlices[1 - d.face]->isVisible());
        EXPECT_TRUE(d.slice == 0 ? s->state().slices.leftSliceUsed : s->state().slices.rightSliceUsed);
        lift(d.eye.x, d.eye.y);
        EXPECT_FALSE(s->plateSlices[d.slice]->isVisible()) << "it lies on the eye, not on the plate";
        EXPECT_TRUE(s->plateSlices[1 - d.slice]->isVisible());
        EXPECT_FALSE(s->sliceCarrier->isVisible());
        EXPECT_TRUE(s->faceSlices[d.face]->isVisible());
        vx::Director::instance().reset();
    }
}

TEST_F(SalonTest, EitherSliceLandsOnWhicheverEyeItReaches) {
    const struct {
        float grabX;
        vx::Vec2 eye;
        int face;
    } drops[] = {{530, {520, 520}, 1}, {530, {250, 520}, 0}, {425, {480, 520}, 1}};
    for (const auto& d : drops) {
        SCOPED_TRACE(testing::Message() << d.grabX << " to " << d.face);
        makeovertheam* s = open();
        goToPage(7);
        land(d.grabX, 100);
        // Through the carrier or its spare, then up to the eye.
        const float via = d.grabX < 500 ? 360 : 540;
        slide(d.grabX, 100, via, 100, 8);
        slide(via, 100, d.eye.x, d.eye.y);
        EXPECT_TRUE(s->faceSlices[d.face]->isVisible());
        EXPECT_FALSE(s->faceSlices[1 - d.face]->isVisible());
        EXPECT_TRUE(d.grabX < 500 ? s->state().slices.leftSliceUsed : s->state().slices.rightSliceUsed);
        vx::Director::instance().reset();
    }
}

TEST_F(SalonTest, AfterTheHoneyRinseTheSlicesSlideOffTheEyesAndReturnToThePlate) {
    makeovertheam* s = open();
    goToPage(7);
    land(530, 100);
    slide(530, 100, 540, 100, 5);
    slide(540, 100, 520, 520);
    lift(520, 520);
    ASSERT_TRUE(s->faceSlices[1]->isVisible());
    EXPECT_FALSE(s->plateSlices[1]->isVisible());

    land(650, 140);
    moveTo(354, 580);  // over the mask: starts the timer
    lift(354, 580);
    // Starts at 2 for the move and the lift that have already passed since the timer began. The
    // limit of 130 ends the loop if the slices never start down.
    int waited = 2;
    while (s->faceSlices[1]->numberOfRunningActions() == 0 && waited < 130) {
        frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited, 120, 1);  // two seconds
    frames(30);
    // Halfway through the second, the slice is midway between (460, 550) and (520, 130). It falls
    // 420 in 60 frames, 7 a frame, so a tolerance of 8 allows one frame of drift; sideways it
    // moves 1 a frame.
    EXPECT_NEAR(s->faceSlices[1]->getPositionY(), (550 + 130) / 2.0f, 8);
    EXPECT_NEAR(s->faceSlices[1]->getPositionX(), (460 + 520) / 2.0f, 2);
    // Frame 59 of 60: nearly at the bottom and still visible, so the hiding checked next belongs
    // to the end of the slide.
    frames(29);
    EXPECT_NEAR(s->faceSlices[1]->getPositionY(), 130, 8);
    EXPECT_TRUE(s->faceSlices[1]->isVisible());
    frames(2);  // a second after they started down
    // Both slices are put back, including the left one, which was never used here.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(s->faceSlices[i]->isVisible()) << i;
        EXPECT_TRUE(s->plateSlices[i]->isVisible()) << i;
    }
    EXPECT_EQ(s->faceSlices[0]->getPosition(), vx::Vec2(250, 550));
    EXPECT_EQ(s->faceSlices[1]->getPosition(), vx::Vec2(460, 550));
    EXPECT_FALSE(s->state().slices.rightSliceUsed);
    seconds(0.5f);
    EXPECT_EQ(s->faceSlices[1]->getPosition(), vx::Vec2(460, 550));  // nothing moves them again

    // A slice used again re-arms the timer.
    EXPECT_EQ(s->state().slices.cucumberTimerIdle, 1);
    land(530, 100);
    moveTo(531, 100);
    EXPECT_EQ(s->state().slices.cucumberTimerIdle, 0);
}
