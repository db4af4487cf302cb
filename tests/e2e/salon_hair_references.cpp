// The salon as the player sees it with wet and with conditioned hair, for each of the four girls:
// fresh screenshots through the headless driver with GL, compared with the reference pictures in
// tests/fixtures/salon-hair (half size, 384 x 512, each pixel the mean of a 2 x 2 block).
//
// The comparison allows what another GL rasteriser changes and nothing a person would notice: a
// mean difference of at most kMeanTolerance per colour channel (0-255), and at most kChangedShare
// of the pixels off by more than kChangedLevel in a channel. Measured where they were recorded:
// the same run again and llvmpipe on one thread (LP_NUM_THREADS=0) give identical pictures; Mesa's
// softpipe instead of llvmpipe gives means of 0.05 to 0.09 and no pixel changed. The overlays of
// the earlier art, which left anna's bunches, eliza's curls and the hair round every face bright,
// give means of 3.8 to 17.6 with 2.8 to 18 % of the pixels changed.
//
// When the art changes on purpose, record new references with
//   VX_UPDATE_REFERENCES=1 ctest --preset asan -R '^e2e_salon_hair_references$'
// look at every picture, and say why in the commit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "SalonPlay.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

constexpr double kMeanTolerance = 0.3;
constexpr double kChangedShare = 0.002;
constexpr int kChangedLevel = 32;

struct Girl {
    const char* name;
    Pt card;  // where the girl selection shows her
};
const Girl kGirls[] = {
    {"diana", {220, 680}}, {"anna", {600, 680}}, {"eliza", {220, 250}}, {"lucy", {600, 250}}};
const char* const kStates[] = {"wet", "conditioned"};

std::string referencePath(const std::string& name) {
    return std::string(VX_FIXTURE_DIR) + "/salon-hair/" + name;
}

// The girl chosen, the strip slid in (her hair shows the wet picture from the start), then the
// conditioner worked into the hair until it is fully built up and the bottle is back home.
std::string girlScript(const Girl& g, const std::string& dir) {
    TouchScript s(dir);
    toGirlSelection(s);
    s.tap(g.card).frames(1).wait(2.5f);
    s.shot(std::string(g.name) + "-wet.png");
    s.tap({700, 300}).frames(1).wait(0.4f);
    s.down({150, 150}).glide({400, 700}).scrub({400, 700}, 60, 140).up();
    s.wait(0.5f);
    s.shot(std::string(g.name) + "-conditioned.png");
    return s.text();
}

bool readPng(const std::string& path, vx::Image& image) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !bytes.empty() &&
           vx::decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, path.c_str());
}

vx::Image halfSize(const vx::Image& full) {
    vx::Image half;
    half.width = full.width / 2;
    half.height = full.height / 2;
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += full.rgba[(static_cast<size_t>(2 * y + dy) * full.width + 2 * x + dx) * 4 + c];
                half.rgba[(static_cast<size_t>(y) * half.width + x) * 4 + c] =
                    static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

struct Difference {
    double mean = 0;     // per colour channel
    double changed = 0;  // share of pixels with a channel off by more than kChangedLevel
};

Difference compare(const vx::Image& a, const vx::Image& b) {
    Difference d;
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    size_t changed = 0;
    double sum = 0;
    for (size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int v = std::abs(int(a.rgba[4 * i + c]) - int(b.rgba[4 * i + c]));
            sum += v;
            worst = std::max(worst, v);
        }
        if (worst > kChangedLevel) ++changed;
    }
    d.mean = sum / (3.0 * pixels);
    d.changed = double(changed) / pixels;
    return d;
}

}  // namespace

TEST(SalonHairReferences, WetAndConditionedHairOfEveryGirlLookAsRecorded) {
    if (!glAvailable()) GTEST_SKIP() << "no EGL here: screenshots need GL";
    vxtest::TempDir temp;
    const char* update = std::getenv("VX_UPDATE_REFERENCES");
    const bool recording = update && *update;

    // The four plays are independent: run them side by side.
    std::vector<std::future<RunResult>> runs;
    for (const Girl& g : kGirls) {
        const std::string script = girlScript(g, temp.path());
        runs.push_back(std::async(std::launch::async, [script] { return runDriver(script); }));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunResult r = runs[i].get();
        ASSERT_EQ(r.exitCode, 0) << kGirls[i].name << ": " << r.err;
    }

    for (const Girl& g : kGirls) {
        for (const char* state : kStates) {
            const std::string name = std::string(g.name) + "-" + state + ".png";
            vx::Image shot;
            ASSERT_TRUE(readPng(temp.file(name), shot)) << name;
            ASSERT_EQ(shot.width, 768) << name;
            ASSERT_EQ(shot.height, 1024) << name;
            const vx::Image fresh = halfSize(shot);
            if (recording) {
                std::filesystem::create_directories(referencePath(""));
                ASSERT_TRUE(vx::savePng(fresh, referencePath(name))) << name;
                std::printf("salon hair: wrote %s\n", referencePath(name).c_str());
                continue;
            }
            vx::Image reference;
            ASSERT_TRUE(readPng(referencePath(name), reference))
                << referencePath(name) << " is missing; record it with VX_UPDATE_REFERENCES=1";
            ASSERT_EQ(reference.width, fresh.width) << name;
            ASSERT_EQ(reference.height, fresh.height) << name;
            const Difference d = compare(fresh, reference);
            std::printf("salon hair %s: mean difference %.3f, %.3f %% of the pixels changed\n", name.c_str(),
                        d.mean, 100 * d.changed);
            if (d.mean > kMeanTolerance || d.changed > kChangedShare) {
                const std::string kept = std::string(VX_BINARY_DIR) + "/salon-hair-" + name;
                vx::savePng(fresh, kept);
                ADD_FAILURE() << name << " differs from its reference: mean " << d.mean << " (at most "
                              << kMeanTolerance << "), " << 100 * d.changed
                              << " % of the pixels changed (at most " << 100 * kChangedShare
                              << " %); the fresh picture is " << kept;
            }
        }
    }
}
