// Mixer cost per device buffer (1024 frames, what the SDL output asks for every 23 ms), with a
// number of looping effects playing, with and without streamed music. The output limiter is part
// of the figure: idle for one effect, at work when 16 or 64 tones add up past its threshold (the
// "limited" counter is the share of frames it turned down).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicStream.h"

namespace {

constexpr size_t kBufferFrames = 1024;

std::shared_ptr<vx::PcmBuffer> tone(double hz, size_t frames) {
    auto pcm = std::make_shared<vx::PcmBuffer>();
    pcm->samples.resize(vx::audioSamples(frames));
    for (size_t i = 0; i < frames; ++i)
        pcm->samples[2 * i] = pcm->samples[2 * i + 1] =
            float(0.1 * std::sin(2 * std::numbers::pi * hz * double(i) / vx::kAudioSampleRate));
    return pcm;
}

// Endless generated music, so the figure holds the ring and mixing, not a codec.
class SineDecoder final : public vx::AudioDecoder {
  public:
    size_t read(float* out, size_t frames) override {
        for (size_t i = 0; i < frames; ++i, ++pos_)
            out[2 * i] = out[2 * i + 1] = float(0.2 * std::sin(0.0627 * double(pos_ % 100000)));
        return frames;
    }
    bool rewind() override {
        pos_ = 0;
        return true;
    }

  private:
    size_t pos_ = 0;
};

void mixBuffer(benchmark::State& state) {
    const auto effects = static_cast<unsigned>(state.range(0));
    const bool withMusic = state.range(1) != 0;
    vx::Mixer mixer;
    mixer.setEffectsVolume(0.8f);
    for (unsigned i = 0; i < effects; ++i)
        mixer.addEffect(i + 1, "fx", "fx", tone(220.0 + 40.0 * i, 22050 + 997 * i), /*loop=*/true);
    std::shared_ptr<vx::MusicStream> music;
    if (withMusic) {
        music = std::make_shared<vx::MusicStream>(std::make_unique<SineDecoder>());
        music->setLoop(true);
        mixer.attachMusic(music, false);
    }
    std::vector<float> out(vx::audioSamples(kBufferFrames));
    for (auto _ : state) {
        if (music) music->fill(kBufferFrames);  // what the worker does between callbacks
        mixer.render(out.data(), kBufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["effects"] = double(effects);
    state.counters["limited"] =
        double(mixer.framesLimited()) / double(std::max<uint64_t>(1, mixer.framesRendered()));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kBufferFrames));
}

BENCHMARK(mixBuffer)
    ->ArgNames({"effects", "music"})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({16, 0})
    ->Args({16, 1})
    ->Args({64, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
