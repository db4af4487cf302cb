// The splash: its two layouts, the play picture's touch rule and the back key.
#include <gtest/gtest.h>

#include "Classes/HomeScreen.h"
#include "Classes/SplashActivity.h"
#include "Classes/TIVImage.h"
#include "engine/platform/KeyValueStore.h"
#include "front_Fixture.h"

namespace {

class Splash : public fronttest::FrontTest {
  protected:
    SplashActivity* splash() { return layer<SplashActivity>(); }
    void start() {
        runScene(SplashActivity::scene());
        ASSERT_NE(splash(), nullptr);
    }
};

TEST_F(Splash, LaysOutBothOrientationsAndNothingOnASquareWindow) {
    struct Case {
        float w, h;
        const char* splashFile;  // null: nothing drawn
        vx::Vec2 scale, play;
    };
    const Case cases[] = {
        {768, 1024, "splash_veltrano_portarit.png", {1, 1}, {398, 177}},
        // The play picture's y is taken from the window width too.
        {600,
         1200,
         "splash_veltrano_portarit.png",
         {600.f / 768, 1200 * 0.0009765625f},
         {600.f / 768 * 398, 600 * 0.0009765625f * 236}},
        {1024, 768, "splash_veltrano_landscape.png", {1, 1}, {538, 203}},
        {2048, 960, "splash_veltrano_landscape.png", {2, 960.f / 768}, {2 * 538.f, 960.f / 768 * 203}},
        {800, 800, nullptr, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        vx::Director::instance().reset();
        setWindowSize(c.w, c.h);
        start();
        SplashActivity* s = splash();
        EXPECT_EQ(s->winSize, vx::Size(c.w, c.h));
        if (!c.splashFile) {
            EXPECT_EQ(s->getChildrenCount(), 0u);
            EXPECT_EQ(s->splashImage, nullptr);
            EXPECT_EQ(s->playImage, nullptr);
            continue;
        }
        ASSERT_NE(s->splashImage, nullptr);
        ASSERT_NE(s->playImage, nullptr);
        EXPECT_TRUE(fronttest::endsWith(s->splashImage->imageFile(), c.splashFile));
        EXPECT_TRUE(fronttest::endsWith(s->playImage->imageFile(), "play_portrait.png"));
        EXPECT_EQ(s->splashImage->getPosition(), vx::Vec2(c.w * 0.5f, c.h * 0.5f));
        EXPECT_EQ(s->playImage->getPosition(), c.play);
        for (TIVImage* image : {s->splashImage, s->playImage}) {
            EXPECT_EQ(image->getScaleX(), c.scale.x);
            EXPECT_EQ(image->getScaleY(), c.scale.y);
        }
        EXPECT_EQ(s->splashScaleX, c.scale.x);
        EXPECT_EQ(s->splashScaleY, c.scale.y);
        // Drawn in this order: the play picture over the splash.
        ASSERT_EQ(s->getChildrenCount(), 2u);
        EXPECT_EQ(s->getChildren()[0], s->splashImage);
        EXPECT_EQ(s->getChildren()[1], s->playImage);
        EXPECT_EQ(s->splashImage->getName(), "splashImage");
        EXPECT_EQ(s->playImage->getName(), "playImage");
    }
}

TEST_F(Splash, OnlyWhereTheTouchEndsCounts) {
    // The play picture covers (278..518, 127..227) on the design window.
    struct Case {
        const char* what;
        vx::Vec2 down, move, up;
        bool opens;
    };
    const Case cases[] = {
        {"begins outside, ends on it", {398, 500}, {398, 300}, {398, 177}, true},
        {"begins on it, ends outside", {398, 177}, {398, 300}, {398, 500}, false},
        {"tap on it", {398, 177}, {398, 177}, {398, 177}, true},
        {"tap on its corner", {279, 128}, {279, 128}, {279, 128}, true},
        {"tap just beside it", {520, 177}, {520, 177}, {520, 177}, false},
        {"tap elsewhere on the splash", {384, 700}, {384, 700}, {384, 700}, false},
        {"passes over it", {100, 177}, {398, 177}, {700, 177}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::Director::instance().reset();
        start();
        touchDown(c.down.x, c.down.y);
        frames(1);
        touchMove(c.move.x, c.move.y);
        frames(1);
        EXPECT_NE(splash(), nullptr) << "nothing happens before the touch ends";
        touchUp(c.up.x, c.up.y);
        frames(1);
        // At once, with no transition in between.
        EXPECT_FALSE(inTransition());
        EXPECT_EQ(layer<HomeScreen>() != nullptr, c.opens);
        EXPECT_EQ(splash() != nullptr, !c.opens);
    }
}

TEST_F(Splash, TouchIsReadInTheSqueezedSceneWhereThePictureIsShown) {
    // The host squeezed the view to 80% about the bottom edge before the splash came up.
    vx::KeyValueStore::instance().setFloatForKey("Scale_Ratio", 0.8f);
    start();
    ASSERT_EQ(runningScene()->getScaleY(), 0.8f);
    // The picture's top edge (227) is shown at 181.6; a tap just above that misses it.
    tap(398, 190);
    EXPECT_NE(splash(), nullptr);
    tap(398, 177 * 0.8f);
    EXPECT_NE(layer<HomeScreen>(), nullptr);
    // The home screen comes up at the same squeeze.
    EXPECT_EQ(runningScene()->getScaleY(), 0.8f);
}

TEST_F(Splash, BackKeyCallsTheHostAndTheSplashStays) {
    start();
    clearHostCalls();
    backKey();
    frames(2);
    EXPECT_EQ(hostMethods(), std::vector<std::string>{"getInstance"});
    EXPECT_EQ(hostCalls().front().signature, "()Lcom/veltrano/vexorial/Vexorial;");
    EXPECT_NE(splash(), nullptr);
}

}  // namespace
