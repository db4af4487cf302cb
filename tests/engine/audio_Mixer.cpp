// The mixer's soft limiter on its output: overlapping sounds that add up past full scale never
// clip, while a single sound at a normal level and quiet passages come out bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicStream.h"

using vx::Mixer;

namespace {

constexpr int kRate = vx::kAudioSampleRate;

// A stereo sine of `frames` frames; the right channel at `rightShare` of the left. `phaseFrame`
// starts it where a tone begun that many frames earlier would be, so a later one can join in phase.
std::shared_ptr<vx::PcmBuffer> tone(double hz, double amplitude, size_t frames, double rightShare = 1.0,
                                    size_t phaseFrame = 0) {
    auto pcm = std::make_shared<vx::PcmBuffer>();
    pcm->samples.resize(vx::audioSamples(frames));
    for (size_t i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * std::numbers::pi * hz * double(i + phaseFrame) / kRate);
        pcm->samples[2 * i] = float(v);
        pcm->samples[2 * i + 1] = float(v * rightShare);
    }
    return pcm;
}

// Music that plays a buffer once, so the test knows every sample it adds.
class BufferDecoder final : public vx::AudioDecoder {
  public:
    explicit BufferDecoder(std::shared_ptr<vx::PcmBuffer> pcm) : pcm_(std::move(pcm)) {}
    size_t read(float* out, size_t frames) override {
        const size_t n = std::min(frames, pcm_->frames() - pos_);
        std::copy_n(pcm_->samples.data() + vx::audioSamples(pos_), vx::audioSamples(n), out);
        pos_ += n;
        return n;
    }
    bool rewind() override {
        pos_ = 0;
        return true;
    }

  private:
    std::shared_ptr<vx::PcmBuffer> pcm_;
    size_t pos_ = 0;
};

struct Source {
    std::shared_ptr<vx::PcmBuffer> pcm;
    size_t startFrame = 0;  // added before the first device buffer that starts this late or later
};

struct Mix {
    std::vector<float> out;  // what the mixer gave
    std::vector<float> raw;  // the plain sum, in the mixer's own order (music, then effects)
};

// Renders `frames` frames of `music` (may be null) and `effects` at the given volumes, in device
// buffers of 1024 frames as the SDL output asks for them, and adds the same sources up by hand.
Mix render(size_t frames, std::shared_ptr<vx::PcmBuffer> music, const std::vector<Source>& effects,
           float musicVolume = 1.0f, float effectsVolume = 1.0f) {
    Mixer mixer;
    mixer.setMusicVolume(musicVolume);
    mixer.setEffectsVolume(effectsVolume);
    std::shared_ptr<vx::MusicStream> stream;
    if (music) {
        stream = std::make_shared<vx::MusicStream>(std::make_unique<BufferDecoder>(music));
        mixer.attachMusic(stream, false);
    }
    Mix mix;
    mix.out.resize(vx::audioSamples(frames));
    std::vector<bool> added(effects.size(), false);
    constexpr size_t kBuffer = 1024;
    for (size_t done = 0; done < frames;) {
        for (size_t e = 0; e < effects.size(); ++e) {
            if (!added[e] && effects[e].startFrame <= done) {
                mixer.addEffect(unsigned(e + 1), "fx", "fx", effects[e].pcm, false);
                added[e] = true;
            }
        }
        const size_t n = std::min(kBuffer, frames - done);
        if (stream) stream->fill(n);
        mixer.render(mix.out.data() + vx::audioSamples(done), n, /*wait=*/true);
        done += n;
    }
    mix.raw.assign(vx::audioSamples(frames), 0.0f);
    if (music)
        for (size_t i = 0; i < std::min(mix.raw.size(), music->samples.size()); ++i)
            mix.raw[i] = music->samples[i] * musicVolume;
    for (const Source& s : effects) {
        // Effects join at the start of the buffer they were added before.
        const size_t start = (s.startFrame + kBuffer - 1) / kBuffer * kBuffer;
        for (size_t i = 0; i < s.pcm->samples.size() && vx::audioSamples(start) + i < mix.raw.size(); ++i)
            mix.raw[vx::audioSamples(start) + i] += s.pcm->samples[i] * effectsVolume;
    }
    return mix;
}

float peak(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (size_t i = from; i < std::min(to, v.size()); ++i) p = std::max(p, std::fabs(v[i]));
    return p;
}

}  // namespace

// Mixes like the salon's worst moments (the shower, the music and effects at once) and harder
// ones: each would clip, none does, and the limiter only turns the level down, the same on both
// channels, leaving the mix loud (not squashed far below the ceiling).
TEST(MixerLimiter, OverlappingSoundsThatWouldClipNeverReachFullScale) {
    const size_t second = kRate;
    struct Case {
        const char* what;
        std::shared_ptr<vx::PcmBuffer> music;
        std::vector<Source> effects;
    } cases[] = {
        {"shower, music and two effects",
         tone(330, 0.7, 2 * second),
         {{tone(1200, 0.7, 2 * second)},
          {tone(523, 0.6, second / 4), second / 2},
          {tone(880, 0.5, second), second}}},
        {"two full-scale tones in phase", nullptr, {{tone(440, 1.0, second)}, {tone(440, 1.0, second)}}},
        {"a sudden burst over a quiet effect",
         nullptr,
         {{tone(300, 0.3, 2 * second)}, {tone(300, 1.0, second / 10, 1.0, 22528), second / 2}}},
        {"louder on the right", tone(250, 0.5, second, 1.8), {{tone(700, 0.5, second, 1.6)}}},
    };
    for (const Case& c : cases) {
        const Mix mix = render(2 * second, c.music, c.effects);
        ASSERT_GT(peak(mix.raw), 1.05f) << c.what << ": the test mix must be one that clips";
        EXPECT_LE(peak(mix.out), Mixer::kLimiterCeiling) << c.what;
        EXPECT_GT(peak(mix.out), Mixer::kLimiterThreshold) << c.what << ": turned down too far";
        for (size_t f = 0; f < mix.out.size() / 2; ++f) {
            const float l = mix.out[2 * f], r = mix.out[2 * f + 1], rl = mix.raw[2 * f],
                        rr = mix.raw[2 * f + 1];
            ASSERT_LE(std::fabs(l), std::fabs(rl) + 1e-7f)
                << c.what << ", frame " << f << ": louder than the sum";
            ASSERT_LE(std::fabs(r), std::fabs(rr) + 1e-7f) << c.what << ", frame " << f;
            ASSERT_TRUE(std::signbit(l) == std::signbit(rl) || l == 0.0f) << c.what << ", frame " << f;
            // One gain for both channels keeps the picture where it was.
            ASSERT_NEAR(double(l) * rr, double(r) * rl, 1e-5) << c.what << ", frame " << f;
        }
    }
}

// A single sound as loud as the pack's loudest (-1.2 dBFS), and music with a quiet effect over it,
// come out exactly as the plain sum: the limiter never engages below its threshold.
TEST(MixerLimiter, SoundsAtNormalLevelsPassBitForBit) {
    const size_t second = kRate;
    struct Case {
        const char* what;
        std::shared_ptr<vx::PcmBuffer> music;
        std::vector<Source> effects;
        float musicVolume, effectsVolume;
    } cases[] = {
        {"one effect peaking at -1.2 dBFS", nullptr, {{tone(1000, 0.87, second)}}, 1.0f, 1.0f},
        {"music at -3 dBFS", tone(220, 0.7, second), {}, 1.0f, 1.0f},
        {"music and an effect adding up to 0.89",
         tone(220, 0.5, second),
         {{tone(660, 0.39, second / 2), 5000}},
         1.0f,
         1.0f},
        {"loud files at lowered volumes", tone(220, 1.0, second), {{tone(660, 1.0, second)}}, 0.45f, 0.44f},
    };
    for (const Case& c : cases) {
        const Mix mix = render(second, c.music, c.effects, c.musicVolume, c.effectsVolume);
        ASSERT_GT(peak(mix.raw), 0.6f) << c.what;
        ASSERT_EQ(mix.out, mix.raw) << c.what;
    }
}

// After a loud moment the gain comes back smoothly (no jump, never above the plain sum) and the
// quiet passage that follows is untouched once it has recovered; stopping every sound lets go at
// once, so the next sound does not start turned down.
TEST(MixerLimiter, GainRecoversAfterALoudMomentAndLetsGoWhenAllStops) {
    const size_t second = kRate;
    const Mix mix =
        render(2 * second, nullptr,
               {{tone(300, 0.4, 2 * second)}, {tone(300, 0.8, second / 4, 1.0, 11264), second / 4}});
    const size_t loudEnd = vx::audioSamples(second / 4 + 1024 + second / 4);
    ASSERT_GT(peak(mix.raw, 0, loudEnd), 1.1f);
    // Just after the burst: turned down, but not silenced.
    const float after = peak(mix.out, loudEnd, loudEnd + vx::audioSamples(2000));
    const float afterRaw = peak(mix.raw, loudEnd, loudEnd + vx::audioSamples(2000));
    EXPECT_LT(after, afterRaw);
    EXPECT_GT(after, 0.6f * afterRaw);
    // The gain (out / raw at the tone's crests) never falls while the mix stays quiet.
    double lastGain = 0.0;
    for (size_t f = loudEnd / 2; f < mix.out.size() / 2; ++f) {
        if (std::fabs(mix.raw[2 * f]) < 0.3f) continue;
        const double gain = double(mix.out[2 * f]) / mix.raw[2 * f];
        ASSERT_GE(gain, lastGain - 1e-6) << "frame " << f;
        lastGain = gain;
    }
    // A second later the quiet tone is bit for bit the plain sum again.
    const size_t recovered = loudEnd + vx::audioSamples(second);
    EXPECT_TRUE(
        std::equal(mix.out.begin() + long(recovered), mix.out.end(), mix.raw.begin() + long(recovered)));

    // Stop-all during a dip: the next sound comes out exactly as it is.
    Mixer mixer;
    std::vector<float> out(vx::audioSamples(1024));
    mixer.addEffect(1, "fx", "fx", tone(440, 1.0, 4096), false);
    mixer.addEffect(2, "fx", "fx", tone(440, 1.0, 4096), false);
    mixer.render(out.data(), 1024, true);
    ASSERT_GT(mixer.framesLimited(), 0u);
    mixer.stopAllEffects();
    const auto quiet = tone(440, 0.5, 1024);
    mixer.addEffect(3, "fx", "fx", quiet, false);
    mixer.render(out.data(), 1024, true);
    EXPECT_EQ(out, quiet->samples);
}
