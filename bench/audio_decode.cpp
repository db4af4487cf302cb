// Decode cost per second of audio, for each format the game's sounds come in. Each input is one
// second of a 440 Hz tone (tests/fixtures/audio; the WAV is written here), decoded whole into the
// engine's 44.1 kHz stereo float, as an effect is when first played.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "engine/audio/AudioDecoder.h"

namespace {

std::string fixture(const char* name) {
    return std::string(VX_SOURCE_DIR) + "/tests/fixtures/audio/" + name;
}

std::string writeWav() {
    const std::string path = (std::filesystem::temp_directory_path() / "vx-bench-tone440.wav").string();
    const int rate = 44100, frames = 44100;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (int i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(
            static_cast<int16_t>(16383 * std::sin(2 * std::numbers::pi * 440 * i / rate))));
    return path;
}

void decodeOneSecond(benchmark::State& state, const std::string& path) {
    double seconds = 0;
    for (auto _ : state) {
        std::string error;
        auto pcm = vx::AudioDecoder::decodeFile(path, &error);
        if (!pcm) {
            state.SkipWithError(error.c_str());
            return;
        }
        seconds += pcm->seconds();
        benchmark::DoNotOptimize(pcm->samples.data());
    }
    // Seconds of audio decoded per second of work: how many times faster than real time.
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("decode_1s/wav_mono_44k", decodeOneSecond, writeWav())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("decode_1s/mp3_mono_44k", decodeOneSecond, fixture("tone440_mono_44k.mp3"))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("decode_1s/m4a_aac_mono_44k", decodeOneSecond,
                                 fixture("tone440_mono_44k.m4a"))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("decode_1s/ogg_vorbis_stereo_48k", decodeOneSecond,
                                 fixture("tone440_stereo_48k.ogg"))
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
