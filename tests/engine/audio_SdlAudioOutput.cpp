#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio_fixtures.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace vxtest::audio;
using vx::AudioEngine;
using vx::SdlAudioOutput;

namespace {

class SdlOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine().end();
        tmp.write("click.wav", wavBytes(sine(441, 0.5, 44100, 1, 4410), 44100, 1));   // 0.1 s
        tmp.write("short.wav", wavBytes(sine(441, 0.5, 44100, 2, 11025), 44100, 2));  // 0.25 s
        tmp.write("loop.wav", wavBytes(sine(882, 0.5, 44100, 1, 22050), 44100, 1));   // 0.5 s
    }
    void TearDown() override {
        engine().end();
        unsetenv("SDL_AUDIODRIVER");
    }
    static AudioEngine& engine() { return AudioEngine::instance(); }

    // Runs engine frames until `done` holds. The device plays in real time, so this waits; the cap
    // only turns a hang into a failure and says nothing about speed.
    template <class F>
    static bool runUntil(F done) {
        const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > cap) return false;
            engine().advance(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    vxtest::TempDir tmp;
};

TEST_F(SdlOutputTest, FallsBackToTheNullOutputWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    vxtest::LogCapture log;
    EXPECT_STREQ(engine().setOutput(std::make_unique<SdlAudioOutput>()), "null output");
    EXPECT_STREQ(engine().outputName(), "null output");
    EXPECT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.count("using the null output"), 1u);
    // The null output then runs on the engine's clock as usual.
    engine().playEffect(tmp.file("click.wav"));
    for (int i = 0; i < 6; ++i) engine().advance(1.0f / 60);
    EXPECT_TRUE(engine().state().effects.empty());
}

// With a device thread pulling samples, sounds and music play out on their own, the worker keeps the
// music fed, and the engine thread's calls interleave safely with the callback.
TEST_F(SdlOutputTest, PlaysThroughTheDeviceThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_STREQ(engine().setOutput(std::make_unique<SdlAudioOutput>()), "SDL audio device");
    EXPECT_TRUE(engine().mixForTest(100).empty()) << "the device sets the pace, not the test";

    engine().playEffect(tmp.file("click.wav"));
    engine().playMusic(tmp.file("short.wav"));
    EXPECT_TRUE(runUntil([] { return engine().state().effects.empty() && !engine().isMusicPlaying(); }));

    const unsigned id = engine().playEffect(tmp.file("loop.wav"), true);
    engine().playMusic(tmp.file("loop.wav"), true);
    for (int i = 0; i < 200; ++i) {
        engine().setEffectsVolume(float(i % 10) / 10);
        engine().setMusicVolume(float(i % 7) / 7);
        if (i % 3 == 0) engine().pauseEffect(id);
        if (i % 3 == 1) engine().resumeEffect(id);
        if (i % 50 == 0) engine().rewindMusic();
        engine().playEffect(tmp.file("click.wav"));
        engine().advance(1.0f / 60);
    }
    EXPECT_TRUE(engine().isMusicPlaying());
    engine().stopAllEffects();
    EXPECT_TRUE(engine().state().effects.empty());

    // Back to the null output mid-song: the music carries on under the engine's clock.
    EXPECT_STREQ(engine().setOutput(nullptr), "null output");
    EXPECT_TRUE(engine().isMusicPlaying());
    EXPECT_EQ(engine().mixForTest(1000).size(), 2000u);
}

}  // namespace
