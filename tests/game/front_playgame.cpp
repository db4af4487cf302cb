// The girl selection: its build and advert request, the girls' entrance, how each girl is chosen,
// and the two ways back to the home screen.
#include <gtest/gtest.h>

#include "Classes/GameGlobals.h"
#include "Classes/HomeScreen.h"
#include "Classes/TIVButton.h"
#include "Classes/TIVButtonImage.h"
#include "Classes/TIVImage.h"
#include "Classes/makeovertheam.h"
#include "Classes/playgame.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/KeyValueStore.h"
#include "front_Fixture.h"

namespace {

// Where each girl stands once in, on the design window, and the point her choice bursts from.
struct Girl {
    const char* name;
    // Doubles as the value a choice leaves in checkgirl1, the tag of the node that moves, and the
    // position in kGirls plus one.
    int number;
    // start lies outside the 768-wide window. hop is a little nearer the middle than place: 220 to
    // 250 on the left, 600 to 580 on the right. burst is 20 above place for the lower two girls
    // and equal to place for the upper two.
    vx::Vec2 start, place, hop, burst;
};
const Girl kGirls[] = {
    {"diana", 1, {-220, 680}, {220, 680}, {250, 680}, {220, 680}},
    {"anna", 2, {900, 680}, {600, 680}, {580, 680}, {600, 680}},
    {"eliza", 3, {-220, 250}, {220, 250}, {250, 250}, {220, 270}},
    {"lucy", 4, {900, 250}, {600, 250}, {580, 250}, {600, 270}},
};
// Between diana and anna: nobody there.
const vx::Vec2 kBeside(410, 680);

class Selection : public fronttest::FrontTest {
  protected:
    playgame* selection() { return layer<playgame>(); }
    // A fatal ASSERT needs a void function, so a missing layer is only recorded here and the
    // caller gets null.
    playgame* start() {
        runScene(playgame::scene());
        playgame* p = selection();
        EXPECT_NE(p, nullptr);
        return p;
    }
    // Everyone in place.
    playgame* startSettled() {
        // 1.5 s is the moment at which the entrance test finds every girl settled at her place.
        playgame* p = start();
        seconds(1.5f);
        return p;
    }
    // Diana's picture moves by itself, while each of the others is carried by the menu that holds
    // her button. Any number other than 1 to 3 yields lucy's menu.
    static vx::Node* moverOf(playgame* p, int number) {
        switch (number) {
            case 1:
                return p->dianaImage;
            case 2:
                return p->annaMenu;
            case 3:
                return p->elizaMenu;
            default:
                return p->lucyMenu;
        }
    }
    // After a choice: the number stored, one burst at her point, and the fade to the salon.
    void expectChosen(playgame* p, const Girl& g) {
        // The number and the burst are checked before another frame is run, so both must already
        // be there when the caller's touch returns. p is read only up to this point, as the fade
        // below replaces its scene.
        EXPECT_EQ(checkgirl1, g.number);
        auto bursts = particlesOf(p);
        // The ASSERT leaves only this helper, not the calling test. It also guards the index on
        // the next line.
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->getPosition(), g.burst);
        frames(1);
        EXPECT_TRUE(inTransition());
        seconds(0.6f);
        EXPECT_NE(layer<makeovertheam>(), nullptr);
    }
};

TEST_F(Selection, EveryBuildRequestsTheAdvertAndReportsItselfInOrder) {
    launch();
    tap(398, 177);  // splash -> home screen
    ASSERT_NE(layer<HomeScreen>(), nullptr);
    // The second visit shows that the advert is requested on every build, not just the first one
    // after launch.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        clearHostCalls();
        tap(384, 350);  // play
        seconds(0.6f);
        ASSERT_NE(selection(), nullptr);
        // Only the listed methods are compared, so other host calls do not matter. mainScreenTrue
        // is listed but not expected, which makes the test fail if it is called.
        EXPECT_EQ(hostMethods(
                      {"showMore", "showInterstitialAd", "sendScreen", "mainScreenTrue", "mainScreenFalse"}),
                  (std::vector<std::string>{"showMore", "showInterstitialAd",
                                            "sendScreen:Vexorial_LevelScreen", "mainScreenFalse"}));
        backKey();
        frames(1);
        ASSERT_NE(layer<HomeScreen>(), nullptr);
    }
}

TEST_F(Selection, LaysOutInTheDesignSpaceWithNamesAndTags) {
    // The three sizes give scales of 1 x 1, 2 x 1 and 0.78125 x about 1.27, so a mix-up of the two
    // axes shows.
    for (vx::Size win : {vx::Size(768, 1024), vx::Size(1536, 1024), vx::Size(600, 1300)}) {
        SCOPED_TRACE(testing::Message() << win.width << "x" << win.height);
        setWindowSize(win.width, win.height);
        // 0.0009765625 is exactly 1/1024. On the 1536 x 1024 window sx is 2 and sy is 1, so the
        // back menu's (55, 850) becomes (110, 850).
        const float sx = win.width / 768, sy = win.height * 0.0009765625f;
        auto P = [&](vx::Vec2 d) { return vx::Vec2(sx * d.x, sy * d.y); };
        vx::RefPtr<playgame> p(playgame::create());  // built, not run: nothing has moved yet
        ASSERT_TRUE(p);
        EXPECT_EQ(p->dianaTouched, 0);

        EXPECT_EQ(p->bgImage->getPosition(), P({384, 512}));
        EXPECT_EQ(p->bgImage->getScaleX(), sx);
        EXPECT_EQ(p->bgImage->getScaleY(), sy);
        EXPECT_EQ(p->backMenu->getPosition(), P({55, 850}));
        EXPECT_EQ(p->backButton->getScaleX(), sx);
        // Only the height has the extra 0.8; the width follows the window scale alone.
        EXPECT_EQ(p->backButton->getScaleY(), 0.8f * sy);

        // The first slot is null because diana has no button. The loop takes her mover as the
        // picture instead, so the null is not dereferenced.
        const TIVButtonImage* buttons[] = {nullptr, p->annaButton, p->elizaButton, p->lucyButton};
        for (const Girl& g : kGirls) {
            SCOPED_TRACE(g.name);
            vx::Node* mover = moverOf(p.get(), g.number);
            EXPECT_EQ(mover->getPosition(), P(g.start));
            EXPECT_EQ(mover->getTag(), g.number);
            const vx::Node* picture = g.number == 1 ? mover : buttons[g.number - 1];
            EXPECT_EQ(picture->getScaleX(), sx);
            EXPECT_EQ(picture->getScaleY(), sy);
            const std::string n = g.name;
            EXPECT_EQ(mover->getName(), g.number == 1 ? "dianaImage" : n + "Menu");
            if (g.number != 1) EXPECT_EQ(picture->getName(), n + "Button");
        }
        EXPECT_EQ(p->bgImage->getName(), "bgImage");
        EXPECT_EQ(p->backButton->getName(), "backButton");
        EXPECT_EQ(p->backMenu->getName(), "backMenu");
    }
}

TEST_F(Selection, GirlsWaitThenSlideHopAndSettle) {
    playgame* p = start();
    struct Instant {
        float t;
        // Each girl's position as a blend: 0 = start, 1 = place, 2 = hop target; plus the lift.
        float along;
        float lift;
    };
    // Two rows worked for diana: at 0.55 s she is at -220 + 440 * 0.5 = 0, and at 0.85 s at 220 +
    // 30 * 0.5 = 235 with a lift of 1, so (235, 681).
    const Instant instants[] = {
        {0.2f, 0, 0},      // still waiting outside the window
        {0.55f, 0.5f, 0},  // half-way in
        {0.7f, 1, 0},      // at her place
        {0.85f, 1.5f, 1},  // top of the hop, half-way to the hop target
        {1.0f, 2, 0},      // landed
        {1.15f, 1.5f, 0},  // half-way back
        {1.5f, 1, 0},      // settled
    };
    float now = 0;
    for (const Instant& i : instants) {
        // seconds() advances by a span, not to a moment, so each row runs only the difference from
        // the one before. The rows must therefore stay in rising order of t.
        seconds(i.t - now);
        now = i.t;
        for (const Girl& g : kGirls) {
            SCOPED_TRACE(testing::Message() << g.name << " at " << i.t << " s");
            const vx::Vec2 expected = i.along <= 1 ? g.start + (g.place - g.start) * i.along
                                                   : g.place + (g.hop - g.place) * (i.along - 1);
            const vx::Vec2 at = moverOf(p, g.number)->getPosition();
            EXPECT_NEAR(at.x, expected.x, 1e-3);
            EXPECT_NEAR(at.y, expected.y + i.lift, 1e-3);
        }
    }
}

// Diana is armed by the touch's beginning and chosen by its end, wherever that is. The other girls
// react to the press alone.
TEST_F(Selection, DianaIsChosenByATouchThatBeginsOnHer) {
    struct Case {
        const char* what;
        vx::Vec2 down, up;
        bool chosen;
    };
    // Her box is 515 to 845 high when she is settled, so 516 is just inside and 513 just outside.
    const Case cases[] = {
        {"tap on her", {220, 680}, {220, 680}, true},
        {"begins on her edge, ends far away", {96, 516}, {700, 100}, true},
        {"begins on her, ends on anna", {220, 680}, {600, 680}, true},
        {"begins beside her, ends on her", kBeside, {220, 680}, false},
        {"begins just outside her box", {220, 513}, {220, 680}, false},
        {"tap beside her", kBeside, kBeside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::Director::instance().reset();
        // checkgirl1 is a global, so a number left by the previous case would hide a missing
        // choice.
        checkgirl1 = 0;
        playgame* p = startSettled();
        clearAudio();
        touchDown(c.down.x, c.down.y);
        frames(1);
        EXPECT_EQ(checkgirl1, 0) << "nothing is chosen before the touch ends";
        EXPECT_EQ(p->dianaTouched, c.chosen ? 1 : 0);
        touchMove((c.down.x + c.up.x) / 2, (c.down.y + c.up.y) / 2);
        frames(1);
        touchUp(c.up.x, c.up.y);
        EXPECT_EQ(p->touchPoint, c.up);
        // The end of the touch disarms her whether or not she was chosen, so the next touch starts
        // afresh.
        EXPECT_EQ(p->dianaTouched, 0);
        if (c.chosen) {
            EXPECT_EQ(audioCalls(), std::vector<std::string>{"playEffect Button_Sound_4.mp3"});
            expectChosen(p, kGirls[0]);
        } else {
            EXPECT_EQ(checkgirl1, 0);
            EXPECT_TRUE(audioCalls().empty());
            EXPECT_TRUE(particlesOf(p).empty());
            // A choice shows its transition after one frame, so two frames are enough to catch an
            // unwanted one.
            frames(2);
            EXPECT_EQ(selection(), p);
        }
    }
}

TEST_F(Selection, CancelledTouchOnDianaChoosesNobodyAndDisarmsHer) {
    playgame* p = startSettled();
    touchDown(220, 680);
    frames(1);
    touchCancel(220, 680);
    frames(1);
    // The tap beside her supplies a touch end without a new beginning on her. Had the cancel left
    // her armed, that end could choose her.
    tap(kBeside.x, kBeside.y);
    EXPECT_EQ(checkgirl1, 0);
    EXPECT_EQ(p->dianaTouched, 0);
    EXPECT_EQ(selection(), p);
}

TEST_F(Selection, ButtonGirlsAreChosenAsTheFingerComesDown) {
    for (const Girl& g : kGirls) {
        if (g.number == 1) continue;
        SCOPED_TRACE(g.name);
        vx::Director::instance().reset();
        checkgirl1 = 0;
        playgame* p = startSettled();
        clearAudio();
        // No frame and no release come before the checks, so the press alone must make the choice.
        touchDown(g.place.x, g.place.y);
        EXPECT_EQ(checkgirl1, g.number);
        EXPECT_EQ(audioCalls(), std::vector<std::string>{"playEffect Button_Sound_4.mp3"});
        expectChosen(p, g);
    }
}

TEST_F(Selection, GirlsCanBeChosenWhileTheyAreStillJumpingIn) {
    for (const Girl& g : kGirls) {
        SCOPED_TRACE(g.name);
        vx::Director::instance().reset();
        checkgirl1 = 0;
        playgame* p = start();
        seconds(0.85f);  // top of the hop
        const vx::Vec2 now = moverOf(p, g.number)->getPosition();
        // Makes sure she really is off her place; otherwise this would only repeat the settled
        // case.
        ASSERT_NE(now, g.place);
        touchDown(now.x, now.y);
        if (g.number != 1) EXPECT_EQ(checkgirl1, g.number);
        frames(1);
        touchUp(now.x, now.y);
        // The burst is still expected at the fixed point from kGirls, not where she was touched:
        // diana is pressed at (235, 681) but bursts at (220, 680).
        expectChosen(p, g);
    }
}

TEST_F(Selection, MutedChoiceIsSilentButStillBurstsAndOpensTheSalon) {
    // One girl of each kind: diana, chosen as the touch ends, and lucy, chosen through her button.
    for (const Girl& g : {kGirls[0], kGirls[3]}) {
        SCOPED_TRACE(g.name);
        vx::Director::instance().reset();
        tempsound = 1;
        playgame* p = startSettled();
        clearAudio();
        tap(g.place.x, g.place.y);
        // Other audio calls are allowed after the choice; only the click must be absent.
        for (const std::string& call : audioCalls()) EXPECT_NE(call, "playEffect Button_Sound_4.mp3");
        expectChosen(p, g);
    }
}

TEST_F(Selection, DianaIsHitWhereSheIsShownInASqueezedView) {
    // The host squeezed the view to 80% about the bottom edge: diana (515..845 high) is shown at
    // 412..676.
    vx::KeyValueStore::instance().setFloatForKey("Scale_Ratio", 0.8f);
    playgame* p = startSettled();
    ASSERT_EQ(runningScene()->getScaleY(), 0.8f);
    // Undoing the squeeze gives 700 / 0.8 = 875, above her top edge at 845. This miss has to come
    // first, since a hit leads away from the scene.
    tap(220, 700);  // above her picture as shown, though inside her unsqueezed box
    EXPECT_EQ(checkgirl1, 0);
    // 430 / 0.8 = 537.5 lies inside 515 to 845, though 430 itself does not, so only a converted
    // point hits her.
    tap(220, 430);  // her shown lower part
    EXPECT_EQ(checkgirl1, 1);
    EXPECT_EQ(particlesOf(p).size(), 1u);
}

TEST_F(Selection, BackButtonClicksAndTheBackKeyIsSilentBothStraightHome) {
    struct Case {
        const char* what;
        bool button;
        bool muted;
        size_t clicks;
    };
    const Case cases[] = {
        {"back button", true, false, 1},
        {"back button, muted", true, true, 0},
        {"back key", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::Director::instance().reset();
        // Set for every case, so the muted one does not carry over into the back key case.
        tempsound = c.muted ? 1 : 0;
        startSettled();
        clearAudio();
        if (c.button)
            touchDown(55, 850);
        else
            backKey();
        // Counted before the next frame, so sounds from the home screen's arrival cannot mix in.
        EXPECT_EQ(audioCount("playEffect Button_Sound_4.mp3"), c.clicks);
        frames(1);
        EXPECT_FALSE(inTransition());
        EXPECT_NE(layer<HomeScreen>(), nullptr);
        // The press alone has already led home, so the finger is lifted over the new scene.
        if (c.button) touchUp(55, 850);
    }
}

}  // namespace
