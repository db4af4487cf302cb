/*
 * Drives the one shared AudioEngine without a sound device, on short tones written as WAV files to
 * a temporary directory. Tests either move the engine's clock with advance() and read back
 * state(), or pull mixed samples with mixForTest() and compare them with the source tones. Decode
 * counts, recorded events and captured log lines show what the engine did behind those results.
 * Because the engine and the file system are singletons, the fixture resets them around each test,
 * and loops over cases call end() to start afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "audio_fixtures.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/FileSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace vxtest::audio;
using vx::AudioEngine;
using vx::AudioEvent;

namespace {

constexpr size_t kToneFrames = 11025;  // 0.25 s: exactly 15 engine frames of 1/60 s
constexpr float kFrame = 1.0f / 60.0f;

// Gives each test an ended engine, an empty event list and a search path holding just its own
// files. What a test leaves in the singletons would otherwise reach the next one in the same
// process.
class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine().end();
        // Cleared after end(), so the list starts empty whatever the shutdown may have recorded;
        // tests compare the complete list.
        engine().clearEvents();
        engine().setEventObserver(nullptr);
        // The search paths belong to the whole process, so they are kept here and put back in
        // TearDown.
        savedPaths_ = vx::FileSystem::instance().searchPaths();
        vx::FileSystem::instance().setSearchPaths({tmp.path()});
        // The three tones have the same length and differ in pitch or level, so a mix shows which
        // file it came from and at what gain.
        tone = sine(441, 0.5, 44100, 1, kToneFrames);
        other = sine(882, 0.25, 44100, 1, kToneFrames);
        loud = sine(441, 0.9, 44100, 1, kToneFrames);
        tmp.write("tone.wav", wavBytes(tone, 44100, 1));
        tmp.write("other.wav", wavBytes(other, 44100, 1));
        tmp.write("loud.wav", wavBytes(loud, 44100, 1));
        // Starts with the letters of an MP3 tag but holds no audio frame, so the file exists and
        // opens yet cannot be decoded, unlike a missing one.
        tmp.write("corrupt.mp3", "ID3 but nothing after it, not a sound at all");
    }
    void TearDown() override {
        engine().end();
        engine().setEventObserver(nullptr);
        vx::FileSystem::instance().setSearchPaths(savedPaths_);
    }

    static AudioEngine& engine() { return AudioEngine::instance(); }
    // Moves the engine's clock by n host frames of `step` seconds each. Tests that count samples
    // use mixForTest() instead, so that they know exactly which source frame comes next.
    static void frames(int n, float step = kFrame) {
        for (int i = 0; i < n; ++i) engine().advance(step);
    }
    // Reduces the playing effects to (id, paused) pairs in the engine's own order. Comparisons
    // with a list therefore also check that order, which the tests expect to be the order of the
    // plays.
    static std::vector<std::pair<unsigned, bool>> effects() {
        std::vector<std::pair<unsigned, bool>> out;
        for (const auto& e : engine().state().effects) out.emplace_back(e.id, e.paused);
        return out;
    }
    // Checks a mixed stereo buffer against source samples from `offset` (wrapping) times `gain`.
    static void expectMix(const std::vector<float>& mix, const std::vector<int16_t>& src, size_t offset,
                          float gain, const std::string& what) {
        // The mix is interleaved stereo, so frame i sits at 2i and 2i + 1, and a mono source must
        // appear equally on both sides. ASSERT_NEAR leaves only this helper: the first wrong
        // sample is reported once and the calling test goes on.
        for (size_t i = 0; i < mix.size() / 2; ++i) {
            // The modulo models a loop: with 11025 source frames, offset 0 and i = 11025 the
            // expected sample is src[0] again.
            const float want = pcmValue(src[(offset + i) % src.size()]) * gain;
            ASSERT_NEAR(mix[2 * i], want, 1e-6f) << what << ", frame " << i;
            ASSERT_NEAR(mix[2 * i + 1], want, 1e-6f) << what << ", frame " << i;
        }
    }
    // Exact comparison is enough for muted sounds too: a negative sample times volume 0 gives
    // -0.0f, which compares equal to 0.0f.
    static bool silent(const std::vector<float>& mix) {
        return std::all_of(mix.begin(), mix.end(), [](float s) { return s == 0.0f; });
    }

    // As a fixture member it is destroyed after TearDown, so the directory outlives the engine's
    // use of it and its place in the search paths.
    vxtest::TempDir tmp;
    std::vector<int16_t> tone, other, loud;
    std::vector<std::string> savedPaths_;
};

TEST_F(AudioEngineTest, StartsOnTheNullOutput) {
    EXPECT_STREQ(engine().outputName(), "null output");
    // A null output is a valid choice that selects the null output, and setOutput() returns the
    // name of what is now in use.
    EXPECT_STREQ(engine().setOutput(nullptr), "null output");
    EXPECT_FALSE(engine().mixForTest(10).empty());
}

TEST_F(AudioEngineTest, EffectIdsAreFreshIncreasingAndNeverZero) {
    // A braced list evaluates its elements from left to right, so the ids are stored in the order
    // of the calls. The two failing plays must use up an id like the others.
    std::vector<unsigned> ids = {
        engine().playEffect("tone.wav"),
        engine().playEffect("missing.wav"),
        engine().playEffect("corrupt.mp3"),
        engine().playEffect("tone.wav", true),
        engine().playEffect(tmp.file("other.wav")),
    };
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        if (i > 0) {
            EXPECT_GT(ids[i], ids[i - 1]);
        }
    }
    // Only the three real sounds play.
    EXPECT_EQ(engine().state().effects.size(), 3u);
}

// A one-shot ends on the frame that consumes its last sample, whatever step the host uses.
TEST_F(AudioEngineTest, OneShotEndsOnTheEngineClock) {
    struct Case {
        float step;
        // The tone lasts 0.25 s, so it ends on the first step that reaches that time. At 1/60 that
        // is step 15, leaving 14 before it; at 1/30, 7.5 steps round up to the 8th, leaving 7; at
        // 0.01 it is the 25th, leaving 24; at 0.1, the 3rd, leaving 2.
        int stepsWhileSounding;
    } cases[] = {{1.0f / 60, 14}, {1.0f / 30, 7}, {0.01f, 24}, {0.1f, 2}};
    for (const Case& c : cases) {
        engine().end();
        const unsigned once = engine().playEffect("tone.wav");
        // Has the same length as the one-shot, so both reach their last sample on the same step
        // and only the loop flag decides which one stays.
        const unsigned looping = engine().playEffect("other.wav", true);
        frames(c.stepsWhileSounding, c.step);
        EXPECT_EQ(effects(), (std::vector<std::pair<unsigned, bool>>{{once, false}, {looping, false}}))
            << c.step;
        frames(1, c.step);
        EXPECT_EQ(effects(), (std::vector<std::pair<unsigned, bool>>{{looping, false}})) << c.step;
        frames(100, c.step);
        EXPECT_EQ(engine().state().effects.size(), 1u) << "a looping effect never ends, step " << c.step;
    }
}

TEST_F(AudioEngineTest, PausedEffectHoldsItsPlace) {
    const unsigned id = engine().playEffect("tone.wav");
    frames(5);
    engine().pauseEffect(id);
    // Eight times the tone's length, yet none of it may count: 5 frames before the pause and 9
    // after make 14, and the 15th sounding frame ends the effect.
    frames(120);
    EXPECT_EQ(effects(), (std::vector<std::pair<unsigned, bool>>{{id, true}}));
    engine().resumeEffect(id);
    frames(9);
    EXPECT_EQ(effects(), (std::vector<std::pair<unsigned, bool>>{{id, false}}));
    frames(1);
    EXPECT_TRUE(effects().empty());
}

TEST_F(AudioEngineTest, EffectsObeyPauseResumeAndStopByIdAndAll) {
    const unsigned a = engine().playEffect("tone.wav", true);
    const unsigned b = engine().playEffect("other.wav", true);
    const unsigned c = engine().playEffect("tone.wav", true);
    using State = std::vector<std::pair<unsigned, bool>>;
    // The steps build on each other: each one acts on the state the previous one left, so moving
    // or removing one changes the expectations after it. "resume all" must also wake b, which had
    // been paused on its own before "pause all".
    struct Step {
        const char* what;
        std::function<void()> act;
        State expect;
    } steps[] = {
        {"pause b", [&] { engine().pauseEffect(b); }, {{a, false}, {b, true}, {c, false}}},
        {"pause all", [&] { engine().pauseAllEffects(); }, {{a, true}, {b, true}, {c, true}}},
        {"resume a", [&] { engine().resumeEffect(a); }, {{a, false}, {b, true}, {c, true}}},
        {"resume all", [&] { engine().resumeAllEffects(); }, {{a, false}, {b, false}, {c, false}}},
        {"stop b", [&] { engine().stopEffect(b); }, {{a, false}, {c, false}}},
        {"stop b again", [&] { engine().stopEffect(b); }, {{a, false}, {c, false}}},
        {"pause stopped b", [&] { engine().pauseEffect(b); }, {{a, false}, {c, false}}},
        {"stop unknown id", [&] { engine().stopEffect(c + 1000); }, {{a, false}, {c, false}}},
        {"stop all", [&] { engine().stopAllEffects(); }, {}},
    };
    for (const Step& s : steps) {
        s.act();
        // One engine frame passes before the check, so a command has to hold across an update and
        // not just right after the call.
        frames(1);
        EXPECT_EQ(effects(), s.expect) << s.what;
    }
    // Stop-all is what ends a tool's looping sound: nothing is left in the mix.
    EXPECT_TRUE(silent(engine().mixForTest(2000)));
}

// Known tones at known volumes, sample by sample: music and effects add up; a sum that would pass
// full scale is held under it by the mixer's limiter (tests/engine/audio_Mixer.cpp has its details).
TEST_F(AudioEngineTest, MixesKnownTonesAtKnownVolumes) {
    struct Case {
        const char* what;
        float effectsVolume, musicVolume;
        bool effect, music;
    } cases[] = {
        {"effect at 0.5", 0.5f, 1.0f, true, false},
        {"music at 0.2", 1.0f, 0.2f, false, true},
        {"both", 0.5f, 0.2f, true, true},
        {"both nearly full", 0.9f, 0.8f, true, true},
    };
    for (const Case& c : cases) {
        engine().end();
        engine().setEffectsVolume(c.effectsVolume);
        engine().setMusicVolume(c.musicVolume);
        if (c.effect) engine().playEffect("tone.wav");
        if (c.music) engine().playMusic("tone.wav");
        // Both sources play the same tone from frame 0, so their sum is that tone times the sum of
        // the volumes. For "both nearly full" that is 0.9 + 0.8 = 1.7, and 1.7 times the amplitude
        // 0.5 peaks at 0.85, low enough for the limiter to leave it alone.
        const float gain = (c.effect ? c.effectsVolume : 0.0f) + (c.music ? c.musicVolume : 0.0f);
        expectMix(engine().mixForTest(3000), tone, 0, gain, c.what);
    }
    // The last case left the volumes at 0.9 and 0.8; end() has to bring both back to 1 for the two
    // 0.9 tones to add up to the 1.8 named below.
    engine().end();
    engine().playEffect("loud.wav");
    engine().playMusic("loud.wav");
    const std::vector<float> mix = engine().mixForTest(3000);
    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, vx::Mixer::kLimiterCeiling) << "1.8 at full volume";
    // The lower bound keeps the first check honest: a mix that was silent or turned down far too
    // much would also stay under the ceiling.
    EXPECT_GT(peak, vx::Mixer::kLimiterThreshold);
}

TEST_F(AudioEngineTest, VolumeChangesApplyAtOnceToWhatIsPlaying) {
    engine().playEffect("tone.wav", true);
    engine().playMusic("other.wav", true);
    // Uses up 1000 frames of both loops, so the checks below start from a known position.
    engine().mixForTest(1000);
    engine().setEffectsVolume(0.25f);
    engine().setMusicVolume(0.0f);
    expectMix(engine().mixForTest(1000), tone, 1000, 0.25f, "effects at 0.25, music muted");
    engine().setEffectsVolume(0.0f);
    EXPECT_TRUE(silent(engine().mixForTest(500)));
    engine().setMusicVolume(1.0f);
    // The music must have kept moving while muted: 1000 frames before the change, 1000 at volume 0
    // and 500 in the silent stretch put it at frame 2500.
    expectMix(engine().mixForTest(1000), other, 2500, 1.0f, "music back, effects muted");
}

// Volume 0 (the background case) silences sounds without pausing them.
TEST_F(AudioEngineTest, MutedSoundsKeepTheirPace) {
    engine().setEffectsVolume(0.0f);
    engine().playEffect("tone.wav");
    // Fifteen frames of 1/60 s are the tone's full 0.25 s, so the muted effect must be gone just
    // as an audible one would be.
    frames(15);
    EXPECT_TRUE(engine().state().effects.empty());
}

// Not-a-number must become 0 and infinity 1, so no such value reaches the samples. The setters
// store the clamped value, while the event keeps the one given.
TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float given, kept;
    } cases[] = {{10.0f, 1.0f}, {-1.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f},
                 {0.0f, 0.0f},  {nan, 0.0f},   {inf, 1.0f}};
    for (const Case& c : cases) {
        // Leaves only the two setter calls in the list, which the count of 2 below relies on; the
        // getters and state() add no event.
        engine().clearEvents();
        engine().setMusicVolume(c.given);
        engine().setEffectsVolume(c.given);
        EXPECT_EQ(engine().getMusicVolume(), c.kept) << c.given;
        EXPECT_EQ(engine().getEffectsVolume(), c.kept) << c.given;
        EXPECT_EQ(engine().state().musicVolume, c.kept) << c.given;
        EXPECT_EQ(engine().state().effectsVolume, c.kept) << c.given;
        // The event records the call as made.
        const auto events = engine().recentEvents();
        ASSERT_EQ(events.size(), 2u);
        // NaN is unequal to itself, so the recorded value needs the isnan branch in that case.
        for (const AudioEvent& e : events)
            EXPECT_TRUE(e.volume == c.given || (std::isnan(c.given) && std::isnan(e.volume))) << e.op;
    }
    engine().setEffectsVolume(10.0f);
    engine().playEffect("tone.wav");
    expectMix(engine().mixForTest(500), tone, 0, 1.0f, "10.0 plays at full volume");
}

TEST_F(AudioEngineTest, MusicFollowsPauseResumeRewindAndStop) {
    engine().setMusicVolume(0.5f);
    engine().playMusic("tone.wav", true);
    ASSERT_TRUE(engine().state().music);
    EXPECT_EQ(engine().state().music->file, "tone.wav");
    EXPECT_TRUE(engine().state().music->loop);
    EXPECT_TRUE(engine().isMusicPlaying());
    engine().mixForTest(1000);

    engine().pauseMusic();
    EXPECT_FALSE(engine().isMusicPlaying());
    EXPECT_FALSE(engine().state().music->playing);
    // The 700 silent frames must not move the track: it had played 1000 frames before the pause
    // and has to go on from 1000.
    EXPECT_TRUE(silent(engine().mixForTest(700)));
    engine().resumeMusic();
    EXPECT_TRUE(engine().state().music->playing);
    expectMix(engine().mixForTest(500), tone, 1000, 0.5f, "resumed where it paused");

    engine().rewindMusic();
    expectMix(engine().mixForTest(500), tone, 0, 0.5f, "rewound to the start");

    engine().stopMusic();
    // stopMusic() without an argument keeps the track loaded, so state().music still has a value
    // and willPlayMusic() stays true; only stopMusic(true) below empties them.
    ASSERT_TRUE(engine().state().music) << "stopped without release: still loaded";
    EXPECT_FALSE(engine().state().music->playing);
    EXPECT_FALSE(engine().isMusicPlaying());
    EXPECT_TRUE(engine().willPlayMusic());
    EXPECT_TRUE(silent(engine().mixForTest(500)));
    engine().resumeMusic();
    EXPECT_FALSE(engine().isMusicPlaying()) << "resume only undoes a pause";

    // Plays the track that is still loaded, so its earlier loop flag must be replaced and its
    // position set back to the start.
    engine().playMusic("tone.wav", false);
    EXPECT_FALSE(engine().state().music->loop);
    expectMix(engine().mixForTest(500), tone, 0, 0.5f, "played again from the start");
    // Again, looping: its worker, which may decode the whole short pass at once, must see the loop.
    engine().playMusic("tone.wav", true);
    // Gives the worker time to decode ahead before any samples are pulled, which makes it likely
    // that it reaches the end of the file first. The samples expected are the same if it does not.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    expectMix(engine().mixForTest(3 * kToneFrames), tone, 0, 0.5f, "played again as a loop");

    engine().stopMusic(true);
    EXPECT_FALSE(engine().state().music);
    EXPECT_FALSE(engine().willPlayMusic());
    EXPECT_FALSE(engine().isMusicPlaying());
}

TEST_F(AudioEngineTest, OneShotMusicEndsAndLoopingMusicWrapsSeamlessly) {
    engine().playMusic("tone.wav");
    const auto once = engine().mixForTest(kToneFrames + 1000);
    // Offsets into the buffer count floats, two per frame, so one pass ends at 2 * kToneFrames.
    expectMix({once.begin(), once.begin() + 2 * kToneFrames}, tone, 0, 1.0f, "one pass");
    EXPECT_TRUE(silent({once.begin() + 2 * kToneFrames, once.end()}));
    EXPECT_FALSE(engine().isMusicPlaying());
    // A track that ran out by itself stays loaded, just not playing, the same state as after
    // stopMusic() without release.
    ASSERT_TRUE(engine().state().music);
    EXPECT_FALSE(engine().state().music->playing);

    // Three seconds: twelve passes, and more than the decode-ahead ring holds.
    engine().playMusic("tone.wav", true);
    // The tone holds 110.25 periods (441 Hz for 0.25 s), so its end and start do not join in
    // phase, and a wrap that drops or repeats even one frame shows in the samples.
    expectMix(engine().mixForTest(3 * 44100), tone, 0, 1.0f, "looping");
    EXPECT_TRUE(engine().isMusicPlaying());
}

TEST_F(AudioEngineTest, KeptDataIsNotDecodedAgain) {
    auto decodes = [] { return engine().decodeCount(); };
    // The engine's counter is not taken to start at 0, so the test only checks how far it rises
    // from here.
    const uint64_t start = decodes();
    engine().preloadEffect("tone.wav");
    EXPECT_EQ(decodes(), start + 1);
    engine().playEffect("tone.wav");
    engine().playEffect("tone.wav", true);
    // Stopping the plays must not drop the decoded data; only unloadEffect() does that here.
    engine().stopAllEffects();
    engine().playEffect("tone.wav");
    EXPECT_EQ(decodes(), start + 1) << "cached effects are decoded once";
    engine().unloadEffect("tone.wav");
    EXPECT_EQ(engine().cachedEffectCount(), 0u);
    engine().playEffect("tone.wav");
    EXPECT_EQ(decodes(), start + 2) << "unloaded data is decoded again";

    const uint64_t music = decodes();
    engine().playMusic("other.wav", true);
    engine().stopMusic(false);
    engine().playMusic("other.wav", true);
    EXPECT_EQ(decodes(), music + 1) << "stop without release keeps the track";
    engine().stopMusic(true);
    engine().playMusic("other.wav", true);
    EXPECT_EQ(decodes(), music + 2) << "stop with release frees it";
    // Counts as a new open although tone.wav was just decoded as an effect: music does not draw on
    // the effects' cache. That makes the third open since `music`, and playing the track then adds
    // none.
    engine().preloadMusic("tone.wav");
    EXPECT_TRUE(engine().isMusicPlaying()) << "preloading does not disturb the music playing";
    engine().playMusic("tone.wav");
    EXPECT_EQ(decodes(), music + 3) << "a preloaded track is not opened again";
    EXPECT_EQ(engine().state().music->file, "tone.wav");
}

// A sound that did not decode is asked for on every play: it is opened once while it stays as it
// is (a decoder may cost memory each time it refuses), and again once it changes.
TEST_F(AudioEngineTest, ARefusedFileIsNotOpenedAgainUntilItChanges) {
    vxtest::LogCapture log;
    const uint64_t start = engine().decodeCount();
    for (int i = 0; i < 50; ++i) engine().playEffect("corrupt.mp3");
    engine().preloadEffect("corrupt.mp3");
    for (int i = 0; i < 5; ++i) engine().playMusic("corrupt.mp3");
    // 50 plays, one preload and 5 music plays lead to a single open and a single log line, so the
    // refusal is remembered for effects and music together.
    EXPECT_EQ(engine().decodeCount(), start + 1);
    EXPECT_EQ(log.count("corrupt.mp3"), 1u);
    EXPECT_TRUE(engine().state().effects.empty());

    // Rewritten (another size) with a sound in it: opened, decoded and played.
    tmp.write("corrupt.mp3", wavBytes(tone, 44100, 1));
    engine().playEffect("corrupt.mp3");
    EXPECT_EQ(engine().decodeCount(), start + 2);
    EXPECT_EQ(engine().state().effects.size(), 1u);
}

TEST_F(AudioEngineTest, UnloadingStopsThePlaysOfThatFile) {
    engine().playEffect("tone.wav", true);
    const unsigned keep = engine().playEffect("other.wav", true);
    engine().playEffect("tone.wav");
    engine().unloadEffect("tone.wav");
    // Both the looping and the one-shot play of tone.wav must go, while the play of the other file
    // keeps its id and goes on.
    EXPECT_EQ(effects(), (std::vector<std::pair<unsigned, bool>>{{keep, false}}));
    expectMix(engine().mixForTest(500), other, 0, 1.0f, "only the other sound");
}

TEST_F(AudioEngineTest, EveryCallIsRecorded) {
    std::vector<AudioEvent> seen;
    engine().setEventObserver([&](const AudioEvent& e) { seen.push_back(e); });
    engine().setMusicVolume(10.0f);
    engine().preloadMusic("other.wav");
    engine().playMusic("tone.wav", true);
    engine().pauseMusic();
    engine().resumeMusic();
    engine().rewindMusic();
    engine().setEffectsVolume(0.5f);
    engine().preloadEffect("other.wav");
    const unsigned id = engine().playEffect("other.wav", true);
    engine().pauseEffect(id);
    engine().resumeEffect(id);
    engine().stopEffect(id);
    const unsigned bad = engine().playEffect("missing.mp3");
    engine().pauseAllEffects();
    engine().resumeAllEffects();
    engine().stopAllEffects();
    engine().unloadEffect("other.wav");
    engine().stopMusic(true);

    // Each entry is op, file, loop, id, volume, where the volume is the current one of the call's
    // own group, except that a setter records its argument: 10.0 first, then the clamped 1.0.
    // Calls on an effect by id carry its file but loop false, whereas music calls repeat the
    // track's loop flag. The failed play is listed too, with its id.
    const std::vector<AudioEvent> want = {
        {"setMusicVolume", "", false, 0, 10.0f},         {"preloadMusic", "other.wav", false, 0, 1.0f},
        {"playMusic", "tone.wav", true, 0, 1.0f},        {"pauseMusic", "tone.wav", true, 0, 1.0f},
        {"resumeMusic", "tone.wav", true, 0, 1.0f},      {"rewindMusic", "tone.wav", true, 0, 1.0f},
        {"setEffectsVolume", "", false, 0, 0.5f},        {"preloadEffect", "other.wav", false, 0, 0.5f},
        {"playEffect", "other.wav", true, id, 0.5f},     {"pauseEffect", "other.wav", false, id, 0.5f},
        {"resumeEffect", "other.wav", false, id, 0.5f},  {"stopEffect", "other.wav", false, id, 0.5f},
        {"playEffect", "missing.mp3", false, bad, 0.5f}, {"pauseAllEffects", "", false, 0, 0.5f},
        {"resumeAllEffects", "", false, 0, 0.5f},        {"stopAllEffects", "", false, 0, 0.5f},
        {"unloadEffect", "other.wav", false, 0, 0.5f},   {"stopMusic", "tone.wav", true, 0, 1.0f},
    };
    auto same = [](const std::vector<AudioEvent>& got, const std::vector<AudioEvent>& expected) {
        // Stops the comparison when the lengths differ, as the loop would otherwise read past the
        // end of the shorter list.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].op, expected[i].op) << i;
            EXPECT_EQ(got[i].file, expected[i].file) << expected[i].op;
            EXPECT_EQ(got[i].loop, expected[i].loop) << expected[i].op;
            EXPECT_EQ(got[i].id, expected[i].id) << expected[i].op;
            EXPECT_EQ(got[i].volume, expected[i].volume) << expected[i].op;
        }
    };
    same(seen, want);
    // The observer and the engine's own list must agree entry by entry.
    same(engine().recentEvents(), want);
    engine().clearEvents();
    EXPECT_TRUE(engine().recentEvents().empty());
}

// A missing or broken file: one line naming it, a harmless call, and the game goes on.
TEST_F(AudioEngineTest, BadFilesLogOnceAndChangeNothing) {
    for (const std::string bad : {"missing.mp3", "corrupt.mp3", "", "tone.wav/"}) {
        engine().end();
        vxtest::LogCapture log;
        // Good music starts first, so that a refused playMusic() has something it could wrongly
        // stop or replace.
        engine().playMusic("tone.wav", true);
        engine().playMusic(bad, true);
        ASSERT_TRUE(engine().state().music) << bad;
        EXPECT_EQ(engine().state().music->file, "tone.wav") << bad;
        EXPECT_TRUE(engine().isMusicPlaying()) << bad;

        const unsigned id = engine().playEffect(bad);
        EXPECT_NE(id, 0u);
        engine().preloadEffect(bad);
        engine().preloadMusic(bad);
        engine().pauseEffect(id);
        engine().resumeEffect(id);
        engine().stopEffect(id);
        engine().unloadEffect(bad);
        frames(3);
        EXPECT_TRUE(engine().state().effects.empty()) << bad;
        // Four calls in this round try to load the file, two plays and two preloads, but only one
        // line may name it. The total of 1 below also rules out complaints from the calls that use
        // the id of an effect that never played.
        EXPECT_EQ(log.count("\"" + bad + "\""), 1u) << bad;
        EXPECT_EQ(log.records().size(), 1u) << bad;
        EXPECT_TRUE(engine().isMusicPlaying()) << bad;
    }
}

}  // namespace
