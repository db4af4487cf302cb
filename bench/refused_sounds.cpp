// A damaged sound opened again and again stays flat in memory: the Ogg Vorbis file cut inside its
// headers (libsndfile 1.2.0 alone left about 5.7 KB behind per refused open), opened 100,000 times
// through the native decoder set, and played 100,000 times as an effect (the audio service opens
// a refused file once while it stays as it is). Each reports the resident set's growth, after
// glibc gave freed pages back, as rss_growth_kb. Run from the release preset:
//   build-release/bench/bench_refused_sounds
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileSystem.h"

namespace {

constexpr int kOpens = 100000;

long rssKb() {
    malloc_trim(0);
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 6, "VmRSS:") == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The fixture's first page and 200 bytes of the second: the comment and setup headers cut short.
const std::string& damagedOgg() {
    static const std::string path = [] {
        std::ifstream in(std::string(VX_SOURCE_DIR) + "/tests/fixtures/audio/tone440_stereo_48k.ogg",
                         std::ios::binary);
        const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string p = (std::filesystem::temp_directory_path() / "vx-bench-damaged.ogg").string();
        std::ofstream(p, std::ios::binary | std::ios::trunc) << good.substr(0, good.find("OggS", 4) + 200);
        return p;
    }();
    return path;
}

void DamagedOggOpenedByTheDecoder(benchmark::State& state) {
    const std::string& path = damagedOgg();
    std::string error;
    (void)vx::AudioDecoder::open(path, &error);  // libraries' one-time set-up before the baseline
    const long before = rssKb();
    for (auto _ : state) {
        if (vx::AudioDecoder::open(path, &error)) state.SkipWithError("the damaged file opened");
    }
    state.counters["rss_growth_kb"] = double(rssKb() - before);
}
BENCHMARK(DamagedOggOpenedByTheDecoder)->Iterations(kOpens)->Unit(benchmark::kMicrosecond);

void DamagedOggPlayedAsAnEffect(benchmark::State& state) {
    vx::FileSystem::instance().setSearchPaths({std::filesystem::path(damagedOgg()).parent_path().string()});
    const std::string name = std::filesystem::path(damagedOgg()).filename().string();
    vx::AudioEngine& audio = vx::AudioEngine::instance();
    audio.playEffect(name);
    const long before = rssKb();
    const uint64_t opened = audio.decodeCount();
    for (auto _ : state) audio.playEffect(name);
    state.counters["rss_growth_kb"] = double(rssKb() - before);
    state.counters["opened"] = double(audio.decodeCount() - opened);
    audio.end();
}
BENCHMARK(DamagedOggPlayedAsAnEffect)->Iterations(kOpens)->Unit(benchmark::kMicrosecond);

}  // namespace
