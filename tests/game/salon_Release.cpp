// Touch ended in the salon: every tool goes back to its place on its page at once, its sound
// stops, the buttons come back; a cancelled touch changes nothing.
#include "salon_fixture.h"

using namespace salontest;

namespace {

// One row per tool: the page it lies on, the point where the finger takes it, and what must hold
// right after the finger lets go in the middle of a drag.
struct Release {
    int page;
    vx::Vec2 grab;
    SalonTool tool;
    // Where the release puts the tool, which need not be where it was built or grabbed: the
    // shampoo shower is built and grabbed at y 140, yet goes back to y 150.
    vx::Vec2 home;
    int z;              // the tool's z-order afterwards
    const char* image;  // "" = not checked
    // True expects exactly one stopAllEffects call on release, false expects none.
    bool stopsSounds;
    // True expects the release to set loopSoundArmed from the planted 2 to 1; false expects the 2
    // to survive.
    bool rearmsSound;
};

// Dragged onto the face and let go.
const Release kReleases[] = {
    {1, {600, 140}, ToolShampooShower, {600, 150}, 550, "Panel-Shower1.png", true, true},
    {2, {600, 140}, ToolConditionerShower, {600, 150}, 550, "Panel-Shower2.png", true, true},
    {4, {600, 140}, ToolMaskShower, {600, 150}, 550, "Panel-Shower3.png", true, true},
    {5, {600, 140}, ToolCreamShower, {600, 150}, 550, "Panel-Shower4.png", true, true},
    {7, {650, 140}, ToolHoneyShower, {650, 150}, 550, "Panel-Shower4.png", true, true},
    {1, {150, 140}, ToolShampoo, {150, 140}, 10, "panel-shampoo.png", true, true},
    {2, {150, 150}, ToolConditioner, {150, 150}, 10, "panel-conditioner.png", true, true},
    {4, {300, 70}, ToolMaskBrush, {300, 80}, 550, "bru.png", true, true},
    {5, {350, 80}, ToolCreamBrush, {350, 80}, 10, "brus2.png", true, true},
    {7, {200, 50}, ToolHoneyBrush, {200, 50}, 550, "Brush-With-Sado.png", true, true},
    {6, {110, 150}, ToolSteamer, {110, 150}, 550, "Penal-Steam.png", true, true},
    {6, {380, 80}, ToolPimpleRemover, {380, 80}, 550, "pimple-remover-with-Sado.png", false, true},
    {6, {530, 80}, ToolDotRemover, {530, 80}, 550, "Pimpal-Dot-Remover-Stik With Sado.png", false, true},
    {3, {150, 140}, ToolDryer, {150, 140}, 550, "panel-dryer.png", true, true},
    {3, {600, 70}, ToolTowel, {600, 70}, 550, "panel-towel.png", false, true},
    {8, {550, 70}, ToolEyebrowRemover, {550, 70}, 550, "eyebrow-remover-animation-1.png", false, false},
    {8, {150, 70}, ToolShadeStick, {150, 70}, 550, "eye-blackag-stick--panel.png", false, false},
};

}  // namespace

// Plays every row of kReleases in a freshly opened salon: take the tool, drag it to the face, let
// go, then compare the tool, the sound and the buttons with the row.
TEST_F(SalonTest, EveryToolGoesStraightHomeWhenLetGo) {
    for (const Release& r : kReleases) {
        SCOPED_TRACE(r.tool);
        makeovertheam* s = open();
        goToPage(r.page);
        land(r.grab.x, r.grab.y);
        slide(r.grab.x, r.grab.y, 384, 600, 30);
        // Forgets the sounds of the pick-up and the drag, so the count below covers the release
        // alone.
        clearAudio();
        // A value that neither the start (1) nor a release (1) gives, so a tool that re-arms the
        // sound can be told from one that leaves the field alone.
        s->state().loopSoundArmed = 2;
        // The finger comes up far from where the slide ended, so the tool's place must come from
        // its own home point and not from the last touch.
        touchUp(700, 900);
        TIVImage* t = s->tool(r.tool);
        EXPECT_EQ(t->getPosition(), r.home);
        EXPECT_EQ(t->getLocalZOrder(), r.z);
        EXPECT_TRUE(shows(t, r.image));
        EXPECT_EQ(audioCount("stopAllEffects"), r.stopsSounds ? 1u : 0u);
        EXPECT_EQ(s->state().toolHeld, 0);
        EXPECT_EQ(s->state().loopSoundArmed, r.rearmsSound ? 1 : 2);
        EXPECT_EQ(s->state().activeTool, r.tool);  // kept until the next pick-up
        EXPECT_TRUE(s->levelButton->isVisible());
        EXPECT_TRUE(s->levelButton->isEnabled());
        EXPECT_TRUE(s->nextButton->isVisible());
        EXPECT_TRUE(s->nextButton->isEnabled());
        seconds(0.2f);
        EXPECT_EQ(t->getPosition(), r.home);  // no animation brings it back
        vx::Director::instance().reset();
    }
}

// One salon serves all the rows, so each release must also leave things fit for turning to the
// next page. A tip's home can differ from its built place: dotTip is built at x 490 but comes back
// to 480.
TEST_F(SalonTest, TipsAndEffectsGoBackWithTheirTools) {
    makeovertheam* s = open();
    const struct {
        int page;
        vx::Vec2 grab;
        // A pointer to member lets the table name the salon's field; it is read through s->* once
        // the tool has been let go.
        TIVImage* makeovertheam::*tip;
        vx::Vec2 home;
    } tips[] = {{4, {300, 70}, &makeovertheam::maskBrushTip, {300, 80}},
                {5, {350, 80}, &makeovertheam::creamBrushTip, {350, 80}},
                {6, {380, 80}, &makeovertheam::pimpleTip, {280, 100}},
                {6, {530, 80}, &makeovertheam::dotTip, {480, 100}},
                {7, {200, 50}, &makeovertheam::honeyBrushTip, {150, 50}},
                {8, {550, 70}, &makeovertheam::browTip, {450, 70}},
                {8, {150, 70}, &makeovertheam::shadeTip, {70, 70}}};
    for (const auto& t : tips) {
        SCOPED_TRACE(t.home.x);
        goToPage(t.page);
        land(t.grab.x, t.grab.y);
        moveTo(384, 600);
        lift(384, 600);
        EXPECT_EQ((s->*t.tip)->getPosition(), t.home);
        seconds(0.2f);
    }
    // The particles are parked out of sight again.
    goToPage(1);
    land(600, 150);
    moveTo(384, 600);
    lift(384, 600);
    // The spray is parked at 15000 after use, not at the 20000 it is built at, while the dryer's
    // air below returns to its starting 14000. Both lie far outside the window.
    EXPECT_EQ(s->showerSpray->getPosition(), vx::Vec2(15000, 15000));
    goToPage(3);
    land(150, 140);
    moveTo(200, 600);
    lift(200, 600);
    EXPECT_EQ(s->dryerBlow->getPosition(), vx::Vec2(14000, 14000));
    EXPECT_FALSE(s->tool(ToolDryer)->isFlipX());
}

// The towel is put out of order by hand (hidden, with another picture, in the wrong place) and is
// not touched afterwards, so whatever restores it must come from the dryer's release.
TEST_F(SalonTest, LettingGoOfTheDryerPutsTheTowelBackOnThePage) {
    makeovertheam* s = open();
    goToPage(3);
    TIVImage* towel = s->tool(ToolTowel);
    towel->applyHidden(true);
    towel->imageChange("character-towel.png");
    towel->setPosition(10, 10);
    land(150, 140);
    moveTo(384, 600);
    lift(384, 600);
    EXPECT_TRUE(towel->isVisible());
    EXPECT_EQ(towel->getPosition(), vx::Vec2(600, 70));
    EXPECT_TRUE(shows(towel, "panel-towel.png"));
}

// Relative turns: a quarter on the first move, three quarters on release.
TEST_F(SalonTest, TheTurnedToolsEndUprightEvenWhenLetGoMidTurn) {
    // Each tool is held once for 20 frames, long enough for the first quarter turn, and once for
    // only 2, which cuts that turn short.
    const struct {
        float x;
        SalonTool tool;
        int framesHeld;
    } holds[] = {{550, ToolEyebrowRemover, 20},
                 {150, ToolShadeStick, 20},
                 {550, ToolEyebrowRemover, 2},
                 {150, ToolShadeStick, 2}};
    for (const auto& h : holds) {
        SCOPED_TRACE(testing::Message() << h.tool << " held " << h.framesHeld);
        makeovertheam* s = open();
        goToPage(8);
        TIVImage* t = s->tool(h.tool);
        // The second round starts from a tool that has already turned once, which shows that the
        // angle adds up over pick-ups instead of being set back to 0.
        for (int round = 1; round <= 2; ++round) {
            land(h.x, 70);
            moveTo(384, 600);
            frames(h.framesHeld - 1);
            lift(384, 600);
            // The turned flag must be cleared at release, before the turn back has finished, or
            // the next pick-up would find the tool marked as already turned.
            EXPECT_EQ(h.tool == ToolEyebrowRemover ? s->state().eyebrowRemover.browToolTurned
                                                   : s->state().shadeStick.shadeToolTurned,
                      0);
            seconds(0.2f);
            EXPECT_FLOAT_EQ(std::fmod(t->getRotation(), 360.0f), 0) << t->getRotation();
            // A quarter of 90 and a release of 270 make 360 per round, so 360 and then 720.
            // Stopping the quarter halfway would leave the sum short and the tool crooked.
            EXPECT_FLOAT_EQ(t->getRotation(), 360.0f * float(round));
        }
        vx::Director::instance().reset();
    }
}

// Here the touch lands on the bowl, not on the brush. The brush ends at the hop's own goal, which
// for the mask brush is (300, 70), while letting go of that brush itself puts it at (300, 80).
TEST_F(SalonTest, LettingGoOfABowlSendsItsBrushHoppingHome) {
    const struct {
        int page;
        vx::Vec2 bowl;
        SalonTool brush;
        vx::Vec2 home;
    } bowls[] = {{4, {150, 140}, ToolMaskBrush, {300, 70}}, {5, {120, 100}, ToolCreamBrush, {350, 80}}};
    for (const auto& b : bowls) {
        SCOPED_TRACE(b.brush);
        makeovertheam* s = open();
        goToPage(b.page);
        TIVImage* brush = s->tool(b.brush);
        brush->setPosition(500, 250);  // wherever it was
        land(b.bowl.x, b.bowl.y);
        lift(b.bowl.x, b.bowl.y);
        EXPECT_EQ(s->state().toolHeld, 0);
        seconds(0.2f);
        // A straight path from y 250 to the mask brush's 70 would be at 160 half-way, so a greater
        // height shows the arc of a hop.
        EXPECT_GT(brush->getPositionY(), 160);  // in the air half-way
        seconds(0.25f);
        EXPECT_EQ(brush->getPosition(), b.home);
        // Even when it had not moved.
        land(b.bowl.x, b.bowl.y);
        lift(b.bowl.x, b.bowl.y);
        seconds(0.2f);
        // Start and end are the same point now, so the height comes from the hop itself and not
        // from the way travelled.
        EXPECT_GT(brush->getPositionY(), b.home.y + 50);
        seconds(0.25f);
        EXPECT_EQ(brush->getPosition(), b.home);
        vx::Director::instance().reset();
    }
}

// The slice on the plate and the one under the finger are separate nodes: the carrier shows during
// the drag, and the release hides it again and brings the plate's slice back.
TEST_F(SalonTest, ASliceLetGoOffTheEyeGoesBackOntoThePlate) {
    makeovertheam* s = open();
    goToPage(7);
    land(530, 100);
    slide(530, 100, 540, 100, 5);
    slide(540, 100, 540, 300);
    EXPECT_TRUE(s->sliceCarrier->isVisible());
    lift(540, 300);
    EXPECT_TRUE(s->plateSlices[1]->isVisible());
    EXPECT_TRUE(shows(s->plateSlices[1], "cucumber-2.png"));
    EXPECT_EQ(s->plateSlices[1]->getPosition(), vx::Vec2(480, 80));
    EXPECT_FALSE(s->sliceCarrier->isVisible());
    EXPECT_EQ(s->sliceCarrier->getPosition(), vx::Vec2(400, 100));
}

// Page seven is left once backwards and once forwards, since both ways out must take the slice off
// the face and both ways in must refill the plate.
TEST_F(SalonTest, ASliceOnAnEyeComesBackWhenPageSevenIsEnteredAgain) {
    for (int via : {6, 8}) {
        SCOPED_TRACE(via);
        makeovertheam* s = open();
        goToPage(7);
        land(530, 100);
        slide(530, 100, 540, 100, 5);
        slide(540, 100, 520, 520);
        lift(520, 520);
        // Let go near the right eye's target at (520, 550), the slice stays off the plate, unlike
        // one dropped elsewhere.
        EXPECT_FALSE(s->plateSlices[1]->isVisible());
        goToPage(via);
        EXPECT_FALSE(s->faceSlices[1]->isVisible());
        goToPage(7);
        EXPECT_TRUE(s->plateSlices[1]->isVisible());
        vx::Director::instance().reset();
    }
}

TEST_F(SalonTest, ATouchEndingWithNoToolOnlyBringsTheButtonsBack) {
    makeovertheam* s = open();
    // One button is hidden and the other disabled, so the release has to restore both properties
    // without any tool having been held.
    s->levelButton->setVisible(false);
    s->nextButton->applyEnabled(false);
    s->state().loopSoundArmed = 2;
    clearAudio();
    land(384, 600);
    lift(384, 620);
    EXPECT_TRUE(s->levelButton->isVisible());
    EXPECT_TRUE(s->nextButton->isEnabled());
    EXPECT_EQ(s->state().loopSoundArmed, 2);
    EXPECT_EQ(s->touchPoint(), vx::Vec2(384, 620));
    EXPECT_TRUE(audioCalls().empty());
}

// A cancel is not a release: the tool stays held at the finger's last point and the buttons stay
// hidden until another touch ends normally.
TEST_F(SalonTest, ACancelledTouchLeavesTheToolWhereTheFingerLeftIt) {
    makeovertheam* s = open();
    land(600, 140);
    moveTo(384, 600);
    touchCancel(384, 600);
    frames(5);
    EXPECT_EQ(s->state().toolHeld, 1);
    EXPECT_EQ(s->tool(ToolShampooShower)->getPosition(), vx::Vec2(384, 600));
    EXPECT_FALSE(s->levelButton->isVisible());
    EXPECT_FALSE(s->nextButton->isVisible());
    // A later touch ends the hold.
    land(384, 700);
    lift(384, 700);
    EXPECT_EQ(s->state().toolHeld, 0);
    EXPECT_EQ(s->tool(ToolShampooShower)->getPosition(), vx::Vec2(600, 150));
    EXPECT_TRUE(s->nextButton->isVisible());
}
