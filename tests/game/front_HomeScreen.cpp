// The home screen: its build, animations, music rule, parked buttons, back key and the settings
// panel (fold and unfold, its sound switch and the screenshot share), driven by touches and frames.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/AppDelegate.h"
#include "Classes/GameGlobals.h"
#include "Classes/HomeScreen.h"
#include "Classes/HostClassPaths.h"
#include "Classes/SplashActivity.h"
#include "Classes/TIVButton.h"
#include "Classes/TIVButtonImage.h"
#include "Classes/TIVImage.h"
#include "Classes/playgame.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/platform/hostcalls/RegistryHostBackend.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "front_Fixture.h"

namespace {

using fronttest::endsWith;

// Window points of the panel on the design window: the gear, and where the two items come to rest
// (one item width plus 15 apart).
const vx::Vec2 kGear(90, 970), kSoundSlot(195, 970), kShareSlot(300, 970);

// Fixture for tests that look straight at the screen's members. Each reset or new scene calls for
// a fresh pointer from start(), because the earlier one belongs to the scene that was replaced.
class Home : public fronttest::FrontTest {
  protected:
    HomeScreen* home() { return layer<HomeScreen>(); }
    // Globals that the screen reads while building must be set before this call. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    HomeScreen* start() {
        runScene(HomeScreen::scene());
        HomeScreen* h = home();
        EXPECT_NE(h, nullptr);
        return h;
    }
    // The gear tapped and the items given time to slide out and wake.
    void unfold() {
        // Taps at design-window coordinates, so it fits only the 768x1024 window. The 1.1 seconds
        // run just past the one-second mark at which the items wake.
        tap(kGear.x, kGear.y);
        seconds(1.1f);
    }
    // A node's position is in its parent's space, so the parent does the conversion; the node must
    // have one.
    static vx::Vec2 worldOf(vx::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
};

TEST_F(Home, BuildCallsTheHostInOrderAndSwitchesSoundOn) {
    // Starts from 0 so that the 1 checked below can only come from the screen itself.
    mainsound = 0;
    start();
    // The filter also names hideMore and mainScreenFalse, so the exact comparison proves that
    // neither was called while building.
    EXPECT_EQ(hostMethods({"showMore", "hideMore", "sendScreen", "mainScreenTrue", "mainScreenFalse"}),
              (std::vector<std::string>{"showMore", "sendScreen:Vexorial_MainScreen", "mainScreenTrue"}));
    EXPECT_EQ(mainsound, 1);

    HomeScreen* h = home();
    // Comparing the whole child list checks the order and rules out extra children. The buttons
    // are missing here because they sit inside their menus.
    const std::vector<vx::Node*> order = {h->bgImage,   h->titleMenu, h->playMenu, h->bottomPanel,
                                          h->soundMenu, h->moreMenu,  h->panelMenu};
    EXPECT_EQ(h->getChildren(), order);
    EXPECT_EQ(h->panelMenu->getLocalZOrder(), 5);
    for (auto [node, name] :
         std::vector<std::pair<vx::Node*, const char*>>{{h->bgImage, "bgImage"},
                                                        {h->bottomPanel, "bottomPanel"},
                                                        {h->titleButton, "titleButton"},
                                                        {h->titleMenu, "titleMenu"},
                                                        {h->playButton, "playButton"},
                                                        {h->playMenu, "playMenu"},
                                                        {h->soundButton, "soundButton"},
                                                        {h->soundMenu, "soundMenu"},
                                                        {h->moreButton, "moreButton"},
                                                        {h->moreMenu, "moreMenu"},
                                                        {h->settingItem, "settingItem"},
                                                        {h->panelSoundItem, "panelSoundItem"},
                                                        {h->shareItem, "shareItem"},
                                                        {h->panelMenu, "panelMenu"}})
        EXPECT_EQ(node->getName(), name);
}

// Runs windows of different shapes so that the horizontal and vertical factors differ and a
// swapped axis shows up.
TEST_F(Home, LaysOutInTheDesignSpace) {
    for (vx::Size win : {vx::Size(768, 1024), vx::Size(1536, 1024), vx::Size(600, 1300)}) {
        SCOPED_TRACE(testing::Message() << win.width << "x" << win.height);
        setWindowSize(win.width, win.height);
        // The long constant is exactly 1/1024. A 1536x1024 window gives sx 2, sy 1 and sm 1.5, so
        // P(384, 512) is (768, 512).
        const float sx = win.width / 768, sy = win.height * 0.0009765625f, sm = (sx + sy) / 2;
        auto P = [&](float x, float y) { return vx::Vec2(sx * x, sy * y); };
        // Built, not yet run: no action has moved anything.
        vx::RefPtr<HomeScreen> h(HomeScreen::create());
        ASSERT_TRUE(h);
        struct Row {
            vx::Node* node;
            vx::Vec2 pos, scale;
        };
        // Menus carry the position and keep scale 1, while their buttons carry the scale. The
        // sound menu's parking place ignores the window size, but the more menu's is scaled. The
        // panel items add up with their menu: 270 + 700 puts them at height 970 on the design
        // window, which is kGear.
        const Row rows[] = {
            {h->bgImage, P(384, 512), {sx, sy}},
            {h->titleMenu, P(400, 700), {1, 1}},
            {h->titleButton, {0, 0}, {sx, sy}},
            {h->playMenu, P(384, 350), {1, 1}},
            {h->playButton, {0, 0}, {sx, 0.8f * sy}},
            {h->bottomPanel, P(380, 50), {sx, sy}},
            {h->soundMenu, {1e8f, 1e8f}, {1, 1}},
            {h->soundButton, {0, 0}, {sm, sm}},
            {h->moreMenu, P(-100000, 100), {1, 1}},
            {h->moreButton, {0, 0}, {sm, sm}},
            {h->panelMenu, P(0, 270), {1, 1}},
            {h->settingItem, P(90, 700), {sx, 0.8f * sy}},
            {h->panelSoundItem, P(90, 700), {sx, 0.8f * sy}},
            {h->shareItem, P(90, 700), {sx, 0.8f * sy}},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.node->getName());
            EXPECT_EQ(r.node->getPosition(), r.pos);
            EXPECT_EQ(r.node->getScaleX(), r.scale.x);
            EXPECT_EQ(r.node->getScaleY(), r.scale.y);
        }
        EXPECT_EQ(h->settingItem->getTag(), 1000);
        EXPECT_EQ(h->panelSoundItem->getTag(), 1002);
        EXPECT_EQ(h->shareItem->getTag(), 1003);
    }
}

TEST_F(Home, FreshStartShowsTheGearAloneWithTheItemsDisabledUnderIt) {
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        // The flag has to be set after the reset and before start(), since the switch picture is
        // checked on the freshly built screen.
        vx::Director::instance().reset();
        sound_flag = flag;
        HomeScreen* h = start();
        EXPECT_EQ(h->panelOpen, 0);
        EXPECT_TRUE(h->settingItem->isEnabled());
        EXPECT_FALSE(h->panelSoundItem->isEnabled());
        EXPECT_FALSE(h->shareItem->isEnabled());
        // The items are not hidden while folded: they stay visible at the gear's own position and
        // are only covered by it.
        for (vx::Node* item : {h->panelSoundItem, h->shareItem}) {
            EXPECT_EQ(item->getPosition(), h->settingItem->getPosition());
            EXPECT_TRUE(item->isVisible());
        }
        // The gear is the menu's last child, drawn over the two others.
        EXPECT_EQ(h->panelMenu->getChildren().back(), h->settingItem);
        EXPECT_EQ(worldOf(h->settingItem), kGear);
        EXPECT_TRUE(showsPicture(h->panelSoundItem, flag == 1 ? "soundon.png" : "sound-of.png"));
        EXPECT_TRUE(showsPicture(h->settingItem, "setting1.png"));
        EXPECT_TRUE(showsPicture(h->shareItem, "share.png"));
    }
}

TEST_F(Home, GearUnfoldsTheItemsWhichAnswerOnlyAfterOneSecond) {
    HomeScreen* h = start();
    // Drops the events of the screen's start, so the exact list below holds just what the gear tap
    // caused.
    clearAudio();
    tap(kGear.x, kGear.y);
    EXPECT_EQ(h->panelOpen, 1);
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"stopEffect", "playEffect other button.mp3"}));
    EXPECT_NE(h->clickSoundId, 0u);

    // Half-way through the slide, taps on the items (where they are now) do nothing.
    seconds(0.5f - 2.0f / 60);
    clearHostCalls();
    for (vx::Node* item : {static_cast<vx::Node*>(h->panelSoundItem), static_cast<vx::Node*>(h->shareItem)}) {
        // Read anew for each item because they are still sliding, and the first tap lets frames
        // pass before the second.
        const vx::Vec2 at = worldOf(item);
        // The gear picture is 90 wide, so its right edge is at 90 + 45 = 135. Beyond that the tap
        // hits the item and cannot fold the panel by reaching the gear.
        EXPECT_GT(at.x, kGear.x + 45) << "the item is out from under the gear";
        tap(at.x, at.y);
    }
    EXPECT_EQ(sound_flag, 1);
    EXPECT_TRUE(hostCalls().empty());
    // Still open, so neither tap landed on the gear.
    EXPECT_EQ(h->panelOpen, 1);

    seconds(0.5f);
    // At rest in a row to the right of the gear, and awake.
    EXPECT_EQ(worldOf(h->panelSoundItem), kSoundSlot);
    EXPECT_EQ(worldOf(h->shareItem), kShareSlot);
    EXPECT_TRUE(h->panelSoundItem->isEnabled());
    EXPECT_TRUE(h->shareItem->isEnabled());
    // The same kind of tap now works, which shows that the earlier ones failed because the items
    // were asleep.
    tap(kSoundSlot.x, kSoundSlot.y);
    EXPECT_EQ(sound_flag, 0);
}

TEST_F(Home, SecondGearTapWithinTheSecondFoldsAndTheItemsStayAsleep) {
    HomeScreen* h = start();
    tap(kGear.x, kGear.y);
    // Early enough that the unfold's wake-up is still to come when the second tap arrives.
    seconds(0.3f);
    // Must be kept before the second tap, which replaces clickSoundId with the id of its own
    // click.
    const unsigned unfoldClick = h->clickSoundId;
    clearAudio();
    tap(kGear.x, kGear.y);
    EXPECT_EQ(h->panelOpen, 0);
    // The unfold's click is cut short by the fold's.
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"stopEffect", "playEffect other button.mp3"}));
    // Event 0 is the stopEffect, and its id shows that exactly the unfold's click was stopped, not
    // effects in general.
    EXPECT_EQ(vx::AudioEngine::instance().recentEvents().at(0).id, unfoldClick);
    EXPECT_NE(h->clickSoundId, unfoldClick);

    seconds(2.0f);  // well past the moment the unfold would have woken them
    for (vx::MenuItemImage* item : {h->panelSoundItem, h->shareItem}) {
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(worldOf(item), kGear);
        // The resting scale of the items on the design window, 1 by 0.8, so an interrupted slide
        // leaves no scaling behind.
        EXPECT_EQ(item->getScaleX(), 1.0f);
        EXPECT_EQ(item->getScaleY(), 0.8f);
    }
    clearHostCalls();
    // With the items back under the gear their slots are empty, so these taps must change nothing.
    tap(kSoundSlot.x, kSoundSlot.y);
    tap(kShareSlot.x, kShareSlot.y);
    EXPECT_EQ(sound_flag, 1);
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(Home, FoldingAnOpenPanelDisablesAtOnceAndSlidesBackInOneSecond) {
    HomeScreen* h = start();
    unfold();
    tap(kGear.x, kGear.y);
    // Checked before more time passes: the items go to sleep at the tap, not when the slide ends.
    EXPECT_FALSE(h->panelSoundItem->isEnabled());
    EXPECT_FALSE(h->shareItem->isEnabled());
    // A plain move: half-way after half a second (the tap took two frames of it).
    seconds(0.5f - 2.0f / 60);
    // The midpoints are 142.5 for the sound item and 195 for the share item. Both take the same
    // second although the share item has twice as far to go.
    EXPECT_NEAR(worldOf(h->panelSoundItem).x, (kGear.x + kSoundSlot.x) / 2, 0.01);
    EXPECT_NEAR(worldOf(h->shareItem).x, (kGear.x + kShareSlot.x) / 2, 0.01);
    seconds(0.5f);
    EXPECT_EQ(worldOf(h->panelSoundItem), kGear);
    EXPECT_EQ(worldOf(h->shareItem), kGear);
    // And it unfolds again.
    unfold();
    EXPECT_EQ(h->panelOpen, 1);
    EXPECT_EQ(worldOf(h->shareItem), kShareSlot);
    EXPECT_TRUE(h->shareItem->isEnabled());
}

TEST_F(Home, MusicAndPlayClickFollowTheSoundGlobals) {
    struct Case {
        int mainsoundBefore, tempsound;
        bool sound;
    };
    // The home screen switches mainsound on itself, so only tempsound silences it.
    const Case cases[] = {{1, 0, true}, {0, 0, true}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mainsound " << c.mainsoundBefore << " tempsound " << c.tempsound);
        vx::Director::instance().reset();
        clearAudio();
        mainsound = c.mainsoundBefore;
        tempsound = c.tempsound;
        HomeScreen* h = start();
        // Counted rather than searched for, so a second start of the same music would fail too.
        EXPECT_EQ(audioCount("playMusic Morvane Makeover  Bg sound.m4a"), c.sound ? 1u : 0u);
        for (const vx::AudioEvent& e : vx::AudioEngine::instance().recentEvents())
            if (e.op == "playMusic") EXPECT_TRUE(e.loop);

        // Music events from the start must go, since the click is compared as a complete list. In
        // the silent case that list is empty: even stopAllEffects is left out.
        clearAudio();
        tap(384, 350);
        const std::vector<std::string> click = {"stopAllEffects", "playEffect Button_Sound_4.mp3"};
        EXPECT_EQ(audioCalls(), c.sound ? click : std::vector<std::string>{});
        // The burst where the button is, and a fade to the girl selection.
        auto bursts = particlesOf(h);
        // An ASSERT, because bursts[0] is read next and an empty list would be indexed out of
        // range.
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->getPosition(), vx::Vec2(384, 350));
        // The transition is the running scene right after the tap; 0.6 seconds later it has
        // finished and the selection layer can be found.
        EXPECT_TRUE(inTransition());
        seconds(0.6f);
        EXPECT_NE(layer<playgame>(), nullptr);
    }
}

TEST_F(Home, TitleTurnsDipsAndThenBreathes) {
    HomeScreen* h = start();
    struct Instant {
        float t, rotation, scale;
    };
    // The phases are a full turn by 0.5 s, a dip to half size by 1.0 s and back by 1.5 s. From 1.8
    // s the scale moves between 1 and 0.8, five seconds each way: at 4.3 s half of the way down is
    // done, giving 0.9. Rotation stays at 360 and is not wrapped to 0.
    const Instant instants[] = {
        {0.25f, 180, 1},     {0.5f, 360, 1},    {0.75f, 360, 0.75f}, {1.0f, 360, 0.5f},
        {1.25f, 360, 0.75f}, {1.5f, 360, 1},    {1.8f, 360, 1},      {4.3f, 360, 0.9f},
        {6.8f, 360, 0.8f},   {9.3f, 360, 0.9f}, {11.8f, 360, 1},     {16.8f, 360, 0.8f},
    };
    float now = 0;
    for (const Instant& i : instants) {
        SCOPED_TRACE(i.t);
        // Times in the table count from the start, so only the difference to the previous row is
        // advanced; the rows must be in ascending order.
        seconds(i.t - now);
        now = i.t;
        EXPECT_NEAR(h->titleButton->getRotation(), i.rotation, 0.01);
        // At 60 frames a second one frame of the slow breathing changes the scale by about 0.0007,
        // which passes, while one frame of the dip changes it by about 0.017, which does not.
        EXPECT_NEAR(h->titleButton->getScaleX(), i.scale, 2e-3);
        EXPECT_NEAR(h->titleButton->getScaleY(), i.scale, 2e-3);
    }
}

TEST_F(Home, PlayButtonRepeatsAFourSecondCycle) {
    HomeScreen* h = start();
    struct Instant {
        float t, rotation, sx, sy;
    };
    // Each cycle shrinks by 0.5 s, is back by 1 s, rests until 2.5 s and turns once by 4 s. The
    // shrink takes 0.1 off both axes instead of scaling them: 0.8 becomes 0.7, not 0.72. Rotation
    // adds up over the cycles, so 7.25 s, which is 3.25 s into the second, reads 360 + 180 = 540.
    const Instant instants[] = {
        {0.25f, 0, 0.95f, 0.75f}, {0.5f, 0, 0.9f, 0.7f}, {0.75f, 0, 0.95f, 0.75f}, {1.0f, 0, 1, 0.8f},
        {2.5f, 0, 1, 0.8f},       {3.25f, 180, 1, 0.8f}, {4.0f, 360, 1, 0.8f},     {4.25f, 360, 0.95f, 0.75f},
        {4.5f, 360, 0.9f, 0.7f},  {7.25f, 540, 1, 0.8f}, {8.5f, 720, 0.9f, 0.7f},
    };
    float now = 0;
    for (const Instant& i : instants) {
        SCOPED_TRACE(i.t);
        seconds(i.t - now);
        now = i.t;
        EXPECT_NEAR(h->playButton->getRotation(), i.rotation, 0.01);
        EXPECT_NEAR(h->playButton->getScaleX(), i.sx, 1e-4);
        EXPECT_NEAR(h->playButton->getScaleY(), i.sy, 1e-4);
    }
}

TEST_F(Home, ParkedButtonsAreOutOfReach) {
    HomeScreen* h = start();
    // Far outside the window on both axes / to the left.
    EXPECT_GT(worldOf(h->soundButton).x, 1e7f);
    EXPECT_GT(worldOf(h->soundButton).y, 1e7f);
    EXPECT_LT(worldOf(h->moreButton).x, -1e4f);
    // Their pictures: the sound button shows the tempsound side.
    EXPECT_TRUE(showsPicture(h->soundButton, "soundon.png"));
    EXPECT_TRUE(showsPicture(h->moreButton, "more.png"));
    // The picture is chosen when the screen is built, so the other side needs a new screen. The
    // old h must not be used after this.
    vx::Director::instance().reset();
    tempsound = 1;
    EXPECT_TRUE(showsPicture(start()->soundButton, "sound-of.png"));
}

TEST_F(Home, ParkedSoundButtonAppliesTheGameSoundSwitchWhenBroughtIn) {
    HomeScreen* h = start();
    // The menu is moved, not the button: the button sits at the menu's origin, so its centre comes
    // to the tapped point.
    h->soundMenu->setPosition(650, 500);  // in reach for the test

    clearAudio();
    tap(650, 500);
    // The two taps check both directions: mainsound is always the opposite of tempsound and
    // soundon.
    EXPECT_EQ(mainsound, 0);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(soundon, 1);
    EXPECT_EQ(vx::AudioEngine::instance().getMusicVolume(), 0.0f);
    // The tap that mutes makes no click, while the one that brings sound back does.
    EXPECT_EQ(audioCount("playEffect Button_Sound_4.mp3"), 0u);
    EXPECT_TRUE(showsPicture(h->soundButton, "sound-of.png"));
    // The tap has already used two frames of the 0.2 second growth, so the remainder lands on the
    // peak.
    seconds(0.2f - 2.0f / 60);
    EXPECT_NEAR(h->soundButton->getScale(), 1.2f, 1e-4);  // the pulse at its peak
    seconds(0.3f);
    EXPECT_NEAR(h->soundButton->getScale(), 1.0f, 1e-4);

    clearAudio();
    tap(650, 500);
    // The order matters here: the click is started before the music volume is set.
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"stopAllEffects", "playEffect Button_Sound_4.mp3",
                                                      "setMusicVolume"}));
    EXPECT_EQ(mainsound, 1);
    EXPECT_EQ(tempsound, 0);
    EXPECT_EQ(soundon, 0);
    EXPECT_EQ(vx::AudioEngine::instance().getMusicVolume(), 1.0f);
    EXPECT_TRUE(showsPicture(h->soundButton, "soundon.png"));
}

TEST_F(Home, ParkedMoreButtonClicksAndPulsesWhenBroughtIn) {
    for (int muted : {0, 1}) {
        SCOPED_TRACE(muted);
        vx::Director::instance().reset();
        tempsound = muted;
        HomeScreen* h = start();
        h->moreMenu->setPosition(650, 500);
        clearAudio();
        clearHostCalls();
        tap(650, 500);
        // Only the click depends on tempsound; the pulse checked below runs in both cases.
        EXPECT_EQ(audioCount("playEffect Button_Sound_4.mp3"), muted ? 0u : 1u);
        EXPECT_TRUE(hostCalls().empty());
        seconds(0.2f - 2.0f / 60);
        EXPECT_NEAR(h->moreButton->getScale(), 1.2f, 1e-4);
    }
}

TEST_F(Home, PanelSoundSwitchChangesOnlyItsFlagAndTheVolumes) {
    struct Globals {
        int tempsound, soundon;
    };
    // The last pair, tempsound 0 with soundon 1, is one the parked sound button never leaves
    // behind. It shows that the panel switch does not bring the two into line.
    for (Globals g : {Globals{0, 0}, Globals{1, 1}, Globals{0, 1}}) {
        SCOPED_TRACE(testing::Message() << "tempsound " << g.tempsound << " soundon " << g.soundon);
        vx::Director::instance().reset();
        // The previous pass leaves its volumes in the shared audio engine. Both start at full
        // here, so the zeros below are a real change.
        vx::AudioEngine::instance().setMusicVolume(1);
        vx::AudioEngine::instance().setEffectsVolume(1);
        sound_flag = 1;
        tempsound = g.tempsound;
        soundon = g.soundon;
        HomeScreen* h = start();
        unfold();

        clearAudio();
        tap(kSoundSlot.x, kSoundSlot.y);
        EXPECT_EQ(sound_flag, 0);
        EXPECT_EQ(vx::AudioEngine::instance().getMusicVolume(), 0.0f);
        EXPECT_EQ(vx::AudioEngine::instance().getEffectsVolume(), 0.0f);
        EXPECT_TRUE(showsPicture(h->panelSoundItem, "sound-of.png"));
        // Unlike the parked button, this switch plays its click on the muting tap too.
        EXPECT_EQ(audioCount("playEffect other button.mp3"), 1u);

        tap(kSoundSlot.x, kSoundSlot.y);
        EXPECT_EQ(sound_flag, 1);
        EXPECT_EQ(vx::AudioEngine::instance().getMusicVolume(), 1.0f);  // 10 asked, full volume
        EXPECT_EQ(vx::AudioEngine::instance().getEffectsVolume(), 1.0f);
        EXPECT_TRUE(showsPicture(h->panelSoundItem, "soundon.png"));

        // This 1 comes from building the screen. The other two must be just what the case set, so
        // the switch touched neither.
        EXPECT_EQ(mainsound, 1);
        EXPECT_EQ(tempsound, g.tempsound);
        EXPECT_EQ(soundon, g.soundon);
    }
}

TEST_F(Home, BackgroundAndForegroundAfterThePanelMutedRestoreTheLaunchVolumes) {
    // Goes through the real launch instead of start(), because the application object and the
    // volumes set at launch are what this test needs.
    launch();
    tap(398, 177);  // the splash's play picture
    HomeScreen* h = home();
    ASSERT_NE(h, nullptr);
    unfold();
    tap(kSoundSlot.x, kSoundSlot.y);
    ASSERT_EQ(sound_flag, 0);

    AppDelegate* app = AppDelegate::shared();
    ASSERT_NE(app, nullptr);
    app->applicationDidEnterBackground();
    // Zero before and after going to the background, since the panel had already muted the music.
    EXPECT_EQ(vx::AudioEngine::instance().getMusicVolume(), 0.0f);
    app->applicationWillEnterForeground();
    frames(2);
    // Music comes back at 0.5 and not at the 1 the panel switch would set, which tells the launch
    // volume from the panel's.
    EXPECT_EQ(vx::AudioEngine::instance().getMusicVolume(), 0.5f);
    EXPECT_EQ(vx::AudioEngine::instance().getEffectsVolume(), 1.0f);
    // Returning changes volumes only; the flag and the picture keep what the player chose.
    EXPECT_EQ(sound_flag, 0);
    EXPECT_TRUE(showsPicture(h->panelSoundItem, "sound-of.png"));
}

TEST_F(Home, BackKeyLogsAroundTheHostCallAndStays) {
    start();
    clearHostCalls();
    log().clear();
    backKey();
    frames(1);
    // The unfiltered list has a single entry, so the key makes no other host call.
    EXPECT_EQ(hostMethods(), std::vector<std::string>{"getInstance"});
    std::vector<std::string> lines;
    // Keeps just the two expected texts, in log order, so unrelated log lines cannot break the
    // comparison.
    for (const std::string& t : log().texts())
        if (t == "Open Web View......" || t == "Back Key Click") lines.push_back(t);
    EXPECT_EQ(lines, (std::vector<std::string>{"Open Web View......", "Back Key Click"}));
    EXPECT_NE(home(), nullptr);
}

// What the host's share sheet finds when it is opened.
struct AtShare {
    // Filled inside the host callback, because the state at that moment is gone by the time
    // touchDown returns. The defaults fail the checks if the callback never runs.
    int calls = 0;
    bool fileThere = false;
    int width = 0, height = 0;
    bool panelShown = false;
    vx::Vec2 playScale;
};

TEST_F(Home, ShareSavesThePictureThenOpensTheSheetWithEverythingBack) {
    for (vx::Size win : {vx::Size(768, 1024), vx::Size(384, 512), vx::Size(1000, 1300)}) {
        SCOPED_TRACE(testing::Message() << win.width << "x" << win.height);
        vx::Director::instance().reset();
        setWindowSize(win.width, win.height);
        // The touch points are scaled by the same factors as the layout: on a 384x512 window both
        // are 0.5 and the gear is at (45, 485).
        const float sx = win.width / 768, sy = win.height * 0.0009765625f;
        const std::string saved = vx::FileSystem::instance().writablePath() + "Image_Save.png";
        // A picture left by an earlier pass would make fileThere true without anything being
        // saved.
        std::remove(saved.c_str());

        HomeScreen* h = start();
        AtShare seen;
        // Registered anew in each pass because the callback refers to this pass's h, seen and
        // saved.
        host().registerStatic(HostClassPaths::kAndroidJNI, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                              [&](const vx::RegistryHostBackend::Args& args) {
                                  ++seen.calls;
                                  EXPECT_EQ(args.at(0).asString(), "Image_Save.png");
                                  vx::Image image;
                                  // Loading the file in here proves that it was complete before
                                  // the sheet was asked for.
                                  seen.fileThere = vx::loadImageFile(saved, image);
                                  seen.width = image.width;
                                  seen.height = image.height;
                                  seen.panelShown = h->settingItem->isVisible() &&
                                                    h->panelSoundItem->isVisible() &&
                                                    h->shareItem->isVisible();
                                  // At this time the play button rests between its shrink and its
                                  // turn, so its plain layout scale is expected.
                                  seen.playScale = {h->playButton->getScaleX(), h->playButton->getScaleY()};
                              });
        tap(kGear.x * sx, kGear.y * sy);
        seconds(1.1f);
        // Also removes the calls made while building, among them the first showMore, which would
        // spoil the exact lists below.
        clearHostCalls();
        clearAudio();
        log().clear();
        const vx::Vec2 share(kShareSlot.x * sx, kShareSlot.y * sy);
        // Only the press, not a whole tap: the checks that follow show that sharing happens on
        // touch down, before the finger lifts.
        touchDown(share.x, share.y);

        EXPECT_EQ(seen.calls, 1);
        EXPECT_TRUE(seen.fileThere);
        // The picture covers the whole design area at window scale, for example 384x512 in the
        // half-size window.
        EXPECT_EQ(seen.width, int(768 * sx));
        EXPECT_EQ(seen.height, int(1024 * sy));
        EXPECT_TRUE(seen.panelShown);
        EXPECT_EQ(seen.playScale, vx::Vec2(sx, 0.8f * sy));
        EXPECT_EQ(hostMethods(), (std::vector<std::string>{"hideMore", "SaveImageAndroidJNI"}));
        EXPECT_EQ(log().count("Image Captured Successfully"), 1u);
        EXPECT_EQ(audioCount("playEffect other button.mp3"), 1u);
        EXPECT_FALSE(h->panelSoundItem->isEnabled());
        EXPECT_FALSE(h->shareItem->isEnabled());
        touchUp(share.x, share.y);

        // The more button comes back after half a second, the items wake after two.
        seconds(0.45f);
        EXPECT_EQ(hostMethods(), (std::vector<std::string>{"hideMore", "SaveImageAndroidJNI"}));
        // Together 0.55 seconds, just past the half second after which showMore is called.
        seconds(0.1f);
        EXPECT_EQ(hostMethods(), (std::vector<std::string>{"hideMore", "SaveImageAndroidJNI", "showMore"}));
        // Brings the wait to 1.95 seconds, still short of the two-second wake; the next 0.1 goes
        // past it.
        seconds(1.4f);
        EXPECT_FALSE(h->shareItem->isEnabled());
        seconds(0.1f);
        EXPECT_TRUE(h->shareItem->isEnabled());
        EXPECT_TRUE(h->panelSoundItem->isEnabled());
    }
}

TEST_F(Home, FoldingDuringTheShareWaitKeepsTheItemsAsleep) {
    HomeScreen* h = start();
    unfold();
    tap(kShareSlot.x, kShareSlot.y);
    // The fold comes while the share's two-second wake is pending. The 2.5 seconds that follow run
    // well past that moment, so a wake that survived the fold would show.
    seconds(0.5f);
    tap(kGear.x, kGear.y);
    seconds(2.5f);
    EXPECT_EQ(h->panelOpen, 0);
    EXPECT_FALSE(h->shareItem->isEnabled());
    EXPECT_FALSE(h->panelSoundItem->isEnabled());
}

}  // namespace
