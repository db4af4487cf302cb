// The eleven steps completing the salon (the next button's pulse and the completion particle), the
// bursts leaving the layer once played out, and the ways out: level button, back key, next button.
#include "Classes/Dressup.h"
#include "Classes/playgame.h"
#include "engine/scene/Menu.h"
#include "engine/transitions/TransitionScene.h"
#include "salon_fixture.h"

using namespace salontest;

namespace {
// Looks only at the scene's direct children and returns the first that is a T. A null scene or no
// match gives null, so callers can check the running scene without testing it first.
template <class T>
T* layerOf(vx::Scene* scene) {
    if (!scene) return nullptr;
    for (vx::Node* child : scene->getChildren())
        if (auto* l = dynamic_cast<T*>(child)) return l;
    return nullptr;
}
}  // namespace

TEST_F(SalonTest, TenStepsDoNotCompleteTheSalonWhicheverIsMissing) {
    makeovertheam* s = open();
    bool* done = s->state().stepDone;
    for (int missing = 1; missing <= 11; ++missing) {
        SCOPED_TRACE(missing);
        // Each pass rewrites all fifteen flags: with missing = 3, flags 1, 2 and 4 to 11 are up,
        // ten of the eleven.
        for (int i = 0; i < 15; ++i) done[i] = i >= 1 && i <= 11 && i != missing;
        done[0] = done[12] = done[14] = true;  // never part of it
        frames(3);
        EXPECT_EQ(s->phaseBurst(), nullptr);
        EXPECT_EQ(s->nextButton->numberOfRunningActions(), 0u);
        // Completion lowers every flag, so flag 0 still being up shows that it has not run.
        EXPECT_TRUE(done[0]);
    }
}

TEST_F(SalonTest, TheEleventhStepStartsThePulseAndTheParticleInTheSameFrame) {
    makeovertheam* s = open();
    // Ten steps are set by hand, which leaves only step 11 to be played. Flag 13 goes up as well,
    // to show below that the clearing covers it.
    for (int i = 1; i <= 10; ++i) s->state().stepDone[i] = true;
    s->state().stepDone[13] = true;
    goToPage(8);
    land(150, 70);
    wiggle(465, 452, 10);
    EXPECT_EQ(s->phaseBurst(), nullptr);
    touchMove(465, 452);  // the eleventh shade move: step 11
    // Read before the next frame runs, because that frame starts the completion and lowers the
    // flag again.
    ASSERT_TRUE(s->state().stepDone[11]);
    frames(1);
    ASSERT_NE(s->phaseBurst(), nullptr);
    EXPECT_EQ(s->phaseBurst()->getParent(), s);
    EXPECT_EQ(s->phaseBurst()->getLocalZOrder(), 5000);
    EXPECT_EQ(s->phaseBurst()->getPosition(), vx::Vec2(384, 512));
    EXPECT_EQ(s->phaseBurst()->getName(), "phaseBurst");
    EXPECT_EQ(s->nextButton->numberOfRunningActions(), 1u);
    for (bool done : s->state().stepDone) EXPECT_FALSE(done);
    lift(465, 452);

    // The pulse: down to 0.9 in half a second, back up in the next half, for as long as the scene runs.
    seconds(0.5f);
    // The shrink of 0.1 over 30 frames averages about 0.0033 a frame, so the tolerance of 0.02
    // forgives some six frames of offset.
    EXPECT_NEAR(s->nextButton->getScaleX(), 0.9f, 0.02f);
    EXPECT_NEAR(s->nextButton->getScaleY(), 0.9f, 0.02f);
    seconds(0.5f);
    EXPECT_NEAR(s->nextButton->getScaleY(), 1.0f, 0.02f);
    seconds(10);
    // Still one action after ten more seconds: the pulse has neither ended nor been started a
    // second time.
    EXPECT_EQ(s->nextButton->numberOfRunningActions(), 1u);
}

TEST_F(SalonTest, TheCompletionFiresOncePerVisit) {
    makeovertheam* s = open();
    for (int i = 1; i <= 11; ++i) s->state().stepDone[i] = true;
    frames(1);
    vx::ParticleSystem* first = s->phaseBurst();
    ASSERT_NE(first, nullptr);
    // Steps 1-5 can be done again; 6-11 cannot, their gates being closed.
    SalonToolState& st = s->state();
    // Raising the flags by hand does not close the gates, so they get the values that playing the
    // steps leaves behind: 2 for the steamer, 0 for the others.
    st.steamer.steamGate = 2;
    st.pimpleRemover.pimpleGate = st.dotRemover.dotGate = st.eyebrowRemover.browGate =
        st.shadeStick.leftShadeGate = st.shadeStick.rightShadeGate = 0;
    goToPage(6);
    land(110, 150);
    // More than the 128 moves that clear the spots, so an open gate would have let step 6 finish
    // again.
    wiggle(400, 500, 140);
    lift(400, 500);
    EXPECT_FALSE(s->state().stepDone[6]);
    EXPECT_EQ(s->phaseBurst(), first);
}

TEST_F(SalonTest, PlayedOutBurstsLeaveTheLayerAndStayReadable) {
    makeovertheam* s = open();
    goToPage(6);
    land(110, 150);
    wiggle(400, 500, 128);  // step 6 with its star burst
    lift(400, 500);
    ASSERT_NE(s->starBurst(), nullptr);
    EXPECT_EQ(s->starBurst()->getParent(), s);
    EXPECT_EQ(s->starBurst()->getLocalZOrder(), 6);
    EXPECT_EQ(s->starBurst()->getPosition(), vx::Vec2(384, 512));
    for (int i = 1; i <= 11; ++i) s->state().stepDone[i] = true;
    frames(1);
    ASSERT_NE(s->phaseBurst(), nullptr);
    seconds(2);
    // A null parent with a non-null burst: the accessor must still return a live object after the
    // layer has dropped it as a child.
    EXPECT_EQ(s->starBurst()->getParent(), nullptr);
    EXPECT_EQ(s->phaseBurst()->getParent(), nullptr);
    EXPECT_EQ(particlesNamed("starBurst") + particlesNamed("phaseBurst"), 0u);
    EXPECT_FALSE(s->starBurst()->isActive());
}

TEST_F(SalonTest, TheLevelButtonGoesBackToTheGirlsWithItsSoundEvenWhenMuted) {
    for (int muted = 0; muted <= 1; ++muted) {
        SCOPED_TRACE(muted);
        makeovertheam* s = open();
        tempsound = muted;
        clearAudio();
        // The press leaves for another scene, which may let go of this layer. The extra reference
        // keeps s valid for the checks and is given back before the director is reset.
        s->retain();
        touchDown(80, 850);
        EXPECT_FALSE(s->levelButton->isEnabled());
        EXPECT_FALSE(s->isTouchEnabled());
        EXPECT_FALSE(s->isKeypadEnabled());
        // The whole list is compared, so the order counts and any further audio call fails. Both
        // passes expect the same list, because this button ignores tempsound.
        EXPECT_EQ(audioCalls(), (std::vector<std::string>{"stopAllEffects", "playEffect other button.mp3"}));
        touchUp(80, 850);
        frames(1);
        EXPECT_NE(layerOf<playgame>(runningScene()), nullptr);
        s->release();
        vx::Director::instance().reset();
        tempsound = 0;
    }
}

TEST_F(SalonTest, TheBackKeyGoesBackToTheGirlsAtOnceAndSilently) {
    open();
    clearAudio();
    backKey();
    frames(1);
    EXPECT_NE(layerOf<playgame>(runningScene()), nullptr);
    EXPECT_FALSE(dynamic_cast<vx::TransitionScene*>(runningScene()));
    // Only effects are ruled out; other audio calls, such as stopping sounds, may appear.
    for (const std::string& call : audioCalls())
        EXPECT_EQ(call.find("playEffect"), std::string::npos) << call;
}

TEST_F(SalonTest, TheNextButtonFlipsToTheWardrobeInHalfASecondBeforeDuringAndAfterThePulse) {
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        makeovertheam* s = open();
        if (phase > 0) {
            for (int i = 1; i <= 11; ++i) s->state().stepDone[i] = true;
            // Phase 1 presses halfway through the first shrink. Phase 2 presses after three
            // seconds, when the particle has played out but the pulse still runs.
            seconds(phase == 1 ? 0.25f : 3.0f);
        }
        clearAudio();
        tap(80, 720);
        EXPECT_EQ(audioCount("playEffect Button_Sound_4.mp3"), 1u);
        EXPECT_NE(dynamic_cast<vx::TransitionScene*>(runningScene()), nullptr);
        // 0.4 s is still inside the half-second flip; 0.2 s more makes 0.6 s and takes it past the
        // end.
        seconds(0.4f);
        EXPECT_NE(dynamic_cast<vx::TransitionScene*>(runningScene()), nullptr);
        seconds(0.2f);
        EXPECT_NE(layerOf<Dressup>(runningScene()), nullptr);
        vx::Director::instance().reset();
    }
}

TEST_F(SalonTest, TheNextButtonIsSilentWhenEffectsAreOff) {
    open();
    tempsound = 1;
    clearAudio();
    tap(80, 720);
    // Unlike the level button, this one obeys tempsound; only the sound is dropped, and the flip
    // still ends at the wardrobe.
    EXPECT_EQ(audioCount("playEffect Button_Sound_4.mp3"), 0u);
    seconds(0.6f);
    EXPECT_NE(layerOf<Dressup>(runningScene()), nullptr);
}
