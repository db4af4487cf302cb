// The launch, the lifecycle handlers and the renderer initialisation entry, as a host drives them.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/AppDelegate.h"
#include "Classes/GameGlobals.h"
#include "Classes/HostClassPaths.h"
#include "Classes/SplashActivity.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "native/NativeEntry.h"
#include "support/GameTestSupport.h"

namespace {

using vx::Director;
using vx::KeyValueStore;

// The helpers look at the result of a launch from outside: the layer on stage and the host calls
// recorded so far.
class Launch : public vxtest::GameTest {
  protected:
    // Gives null when no scene runs, when the scene is empty, or when its first child is of
    // another type, so callers can test for the splash with one null check.
    SplashActivity* splashLayer() {
        vx::Scene* scene = runningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<SplashActivity*>(scene->getChildren().front());
    }
    // Matches on the method name alone, whatever the class path, and counts everything in the
    // current recording.
    size_t callsTo(const std::string& method) {
        auto calls = hostCalls();
        return size_t(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.method == method; }));
    }
};

TEST_F(Launch, ResetsTheTwoSettingsWhateverAnEarlierRunStored) {
    // An earlier process left the view squeezed and pinned to the top.
    KeyValueStore& kv = KeyValueStore::instance();
    kv.setFloatForKey("Scale_Ratio", 0.5f);
    kv.setBoolForKey("Ad_Gravity_Bottom", true);
    // The values must reach the file before the path is set again, since the store then reads from
    // disk.
    ASSERT_TRUE(kv.flush());
    kv.setFilePath(dir().file("settings.kv"));  // a new process reads the file again

    launch();

    // The fallbacks, -1 here and true below, differ from the expected values, so a key that was
    // simply absent would fail the check.
    EXPECT_EQ(kv.getFloatForKey("Scale_Ratio", -1), 1.0f);
    EXPECT_FALSE(kv.getBoolForKey("Ad_Gravity_Bottom", true));
    // Both are on disk, not only in memory.
    kv.setFilePath(dir().file("settings.kv"));
    EXPECT_EQ(kv.getFloatForKey("Scale_Ratio", -1), 1.0f);
    EXPECT_FALSE(kv.getBoolForKey("Ad_Gravity_Bottom", true));
    // And the splash, built after the reset, is anchored at the bottom and unscaled.
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_EQ(runningScene()->getAnchorPoint(), vx::Vec2(0.5f, 0.0f));
    EXPECT_EQ(runningScene()->getScaleY(), 1.0f);
}

// The frame differs from the design space in size and shape (1080/768 is 1.40625, 1920/1024 is
// 1.875), so the checks can tell whether the director reports the frame or the design size. The
// window size must be the latter.
TEST_F(Launch, ConfiguresTheDesignSpaceAndRunsTheSplash) {
    registerGameHostMethods();
    launch(1080, 1920);

    Director& director = Director::instance();
    ASSERT_NE(director.getOpenGLView(), nullptr);
    EXPECT_EQ(director.getOpenGLView()->getFrameSize(), vx::Size(1080, 1920));
    EXPECT_EQ(director.getOpenGLView()->getDesignResolutionSize(), vx::Size(768, 1024));
    EXPECT_EQ(director.getOpenGLView()->getResolutionPolicy(), vx::ResolutionPolicy::ExactFit);
    EXPECT_EQ(director.getWinSize(), vx::Size(768, 1024));
    EXPECT_EQ(director.getProjection(), vx::Projection::TwoD);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(mainsound, 1);
    EXPECT_NE(splashLayer(), nullptr);

    auto calls = hostCalls();
    ASSERT_FALSE(calls.empty());
    // Taking the front element also fixes the order: setting the tracker has to be the first host
    // call of the launch.
    const vx::HostCall& tracker = calls.front();
    EXPECT_EQ(tracker.classPath, HostClassPaths::kGoogleAnalytics);
    EXPECT_EQ(tracker.method, "setTrackerWithTrackingId");
    EXPECT_EQ(tracker.signature, "(Ljava/lang/String;)V");
    ASSERT_EQ(tracker.args.size(), 1u);
    EXPECT_EQ(tracker.args[0].asString(), "UA-13572468-9");
    EXPECT_TRUE(tracker.found);
}

// With mainsound at 1, the return to the foreground brings music to 0.5 and effects to 1.0; with
// 0, both stay at the 0 that the background handler set.
TEST_F(Launch, BackgroundDropsVolumesAndForegroundRestoresThemOnlyWithSoundOn) {
    struct Case {
        int mainsoundAtBackground;
        float music, effects;
    } cases[] = {{1, 0.5f, 1.0f}, {0, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainsoundAtBackground);
        launch();
        vx::AudioEngine& audio = vx::AudioEngine::instance();
        // Real music has to be playing, or the later check that it plays on at zero volume would
        // have nothing to observe.
        audio.playMusic(std::string(VX_FIXTURE_DIR) + "/audio/tone440_mono_44k.mp3", true);
        ASSERT_TRUE(audio.isMusicPlaying());
        // This must follow launch(), which sets mainsound to 1 and would undo the value of the
        // second case.
        mainsound = c.mainsoundAtBackground;

        AppDelegate::shared()->applicationDidEnterBackground();
        EXPECT_FALSE(Director::instance().isAnimating());
        EXPECT_EQ(audio.getMusicVolume(), 0.0f);
        EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
        EXPECT_TRUE(audio.isMusicPlaying()) << "only the volume drops";

        AppDelegate::shared()->applicationWillEnterForeground();
        EXPECT_TRUE(Director::instance().isAnimating());
        EXPECT_EQ(audio.getMusicVolume(), c.music);
        EXPECT_EQ(audio.getEffectsVolume(), c.effects);

        // Each case launches anew, so the game is shut down and the audio engine ended before the
        // next round.
        nativeShutdown();
        audio.end();
    }
}

TEST_F(Launch, ASecondRendererInitialisationRestoresGLAndPostsForegroundWithoutLaunchingAgain) {
    registerGameHostMethods();
    launch();
    vx::Scene* splash = runningScene();
    ASSERT_NE(splash, nullptr);
    vx::NotificationCenter& center = vx::NotificationCenter::instance();
    // Notifications posted during the first launch are cleared, so the test starts from an empty
    // record.
    center.clearPosted();
    int heard = 0;
    // The non-null start value is never dereferenced. It lets the later null check prove that the
    // observer ran and was handed null.
    vx::Ref* heardObject = reinterpret_cast<vx::Ref*>(1);
    // The lambda captures two locals by reference, so the observer has to be removed before this
    // test returns.
    center.addObserver(this, "event_come_to_foreground", [&](vx::Ref* object) {
        ++heard;
        heardObject = object;
    });

    nativeInit(768, 1024);  // the GL context was recreated
    frames(1);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(heardObject, nullptr);
    EXPECT_EQ(runningScene(), splash) << "no scene is rebuilt";
    // The recording has not been cleared since the first launch, so a total of one covers both
    // initialisations.
    EXPECT_EQ(callsTo("setTrackerWithTrackingId"), 1u) << "the launch ran once";
    EXPECT_EQ(callsTo("hideMore"), 1u) << "the splash was built once";
    center.removeAllObservers(this);
}

}  // namespace
