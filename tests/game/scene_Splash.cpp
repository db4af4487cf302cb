// The splash: its layout in both orientations, the touch-ended rule on the play picture and the
// back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/SplashActivity.h"
#include "Classes/TIVImage.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameTestSupport.h"

namespace {

// Gives each test the splash's pictures and the host methods, and reads results from outside: the
// host calls, the log and the director's waiting scene.
class Splash : public vxtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerGameHostMethods();
        makeImage("splash_veltrano_portarit.png", 48, 64);
        makeImage("splash_veltrano_landscape.png", 64, 48);
        // This size matters, unlike that of the splash pictures: it fixes the area that the touch
        // test aims at.
        makeImage("play_portrait.png", 200, 100);
    }
    SplashActivity* show() {
        runScene(SplashActivity::scene());
        // Gives null when the scene's first child is not the splash layer, which is why tests that
        // use the pointer's fields assert it first.
        return dynamic_cast<SplashActivity*>(runningScene()->getChildren().at(0));
    }
    bool homeScreenRequested() {
        // Either sign counts: a next scene waiting in the director, or the log line written when
        // there is no home screen to open.
        return vx::Director::instance().getNextScene() != nullptr ||
               logCount("SplashActivity: no home screen to open") > 0;
    }
    size_t callsTo(const std::string& method) {
        auto calls = hostCalls();
        return size_t(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.method == method; }));
    }
};

TEST_F(Splash, PortraitLayoutPutsThePlayPictureOnTopOfTheSplash) {
    SplashActivity* splash = show();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(callsTo("hideMore"), 1u);
    EXPECT_TRUE(splash->isKeypadEnabled());
    EXPECT_TRUE(splash->isTouchEnabled());
    EXPECT_EQ(splash->winSize, vx::Size(768, 1024));
    ASSERT_NE(splash->splashImage, nullptr);
    ASSERT_NE(splash->playImage, nullptr);
    EXPECT_EQ(splash->splashImage->getPosition(), vx::Vec2(384, 512));
    // Both values grow with the window width: 177 is 768 / 1024 * 236, and the window twice as
    // wide below gives 354.
    EXPECT_EQ(splash->playImage->getPosition(), vx::Vec2(398, 177));
    EXPECT_EQ(splash->splashImage->getName(), "splashImage");
    EXPECT_EQ(splash->playImage->getName(), "playImage");
    EXPECT_EQ(splash->getChildren().back(), splash->playImage) << "drawn last, on top";
    EXPECT_EQ(splash->splashScaleX, 1.0f);
    EXPECT_EQ(splash->splashScaleY, 1.0f);
}

TEST_F(Splash, LayoutFollowsTheWindowShape) {
    struct Case {
        float w, h;
        const char* picture;  // null: nothing is drawn
        vx::Vec2 splashAt, playAt;
        float scaleX, scaleY;
    } cases[] = {
        // The play picture takes both coordinates from the window width: 1536 / 1024 * 236.
        {1536, 2048, "splash_veltrano_portarit.png", {768, 1024}, {796, 354}, 2, 2},
        {2048, 768, "splash_veltrano_landscape.png", {1024, 384}, {1076, 203}, 2, 1},
        {800, 800, nullptr, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        vx::Director::instance().reset();
        // The window must have its shape before show(), because the layout is made for the size
        // found then.
        setWindowSize(c.w, c.h);
        SplashActivity* splash = show();
        ASSERT_NE(splash, nullptr);
        if (!c.picture) {
            // A square window is neither portrait nor landscape. The layer exists but stays empty,
            // so the picture checks below are skipped.
            EXPECT_EQ(splash->getChildrenCount(), 0u);
            continue;
        }
        EXPECT_NE(splash->splashImage->imageFile().find(c.picture), std::string::npos);
        EXPECT_EQ(splash->splashImage->getPosition(), c.splashAt);
        EXPECT_EQ(splash->playImage->getPosition(), c.playAt);
        EXPECT_EQ(splash->splashImage->getScaleX(), c.scaleX);
        EXPECT_EQ(splash->splashImage->getScaleY(), c.scaleY);
        EXPECT_EQ(splash->playImage->getScaleX(), c.scaleX);
        EXPECT_EQ(splash->playImage->getScaleY(), c.scaleY);
    }
}

TEST_F(Splash, OnlyATouchEndingOnThePlayPictureOpensTheHomeScreen) {
    // The play picture covers (298..498, 127..227).
    struct Case {
        const char* name;
        vx::Vec2 down, up;
        bool opens;
    } cases[] = {
        {"tap on play", {400, 180}, {400, 180}, true},
        {"begins outside, ends on play", {100, 900}, {450, 200}, true},
        {"begins on play, ends outside", {400, 180}, {600, 600}, false},
        {"elsewhere on the splash", {384, 700}, {384, 700}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::Director::instance().reset();
        // homeScreenRequested() also counts log lines, so a line left by an earlier case that
        // opened the home screen would make this one look opened too.
        log().clear();
        SplashActivity* splash = show();
        touchDown(c.down.x, c.down.y);
        EXPECT_FALSE(homeScreenRequested()) << "nothing happens before the touch ends";
        touchMove(c.up.x, c.up.y);
        touchUp(c.up.x, c.up.y);
        // The stored point must follow the finger to where it was lifted, since that point and not
        // the first touch decides the outcome.
        EXPECT_NEAR(splash->touchPoint.x, c.up.x, 1e-3);
        EXPECT_NEAR(splash->touchPoint.y, c.up.y, 1e-3);
        EXPECT_EQ(homeScreenRequested(), c.opens);
    }
}

TEST_F(Splash, BackKeyAsksTheHostAndTheSplashStays) {
    show();
    vx::Scene* splashScene = runningScene();
    backKey();
    // Gives a requested scene change a frame to take effect, so the comparison at the end would
    // notice it.
    frames(1);
    EXPECT_EQ(callsTo("getInstance"), 1u);
    EXPECT_EQ(logCount("Open Web View......"), 1u);
    EXPECT_EQ(logCount("Back Key Click"), 1u);
    EXPECT_EQ(runningScene(), splashScene);
}

}  // namespace
