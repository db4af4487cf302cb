// The wardrobe as a player sees it, drawn with GL: each girl in her default outfit (the tops column
// open) and the thumbnail column of every other category, compared with the reference pictures in
// tests/fixtures/wardrobe/, kept at half size (384 x 512). When the art changes on purpose, look at
// the new screenshots and refresh the references with
//   scripts/refresh-pictures
// in a commit that says why.
//
// Tolerance, measured on the machine that recorded the references: the same screenshots drawn by
// Mesa's llvmpipe and by its softpipe (GALLIUM_DRIVER=softpipe) differ by at most 1 of 255 in any
// channel once halved (mean 0.008), while one thumbnail drawn 10 units off makes 0.7 % of the
// halved pixels differ by far more. A picture therefore matches when its mean difference is at
// most 0.5 and at most 0.05 % of its halved pixels differ by more than 24 in some channel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "SalonPlay.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

constexpr double kMaxMeanDifference = 0.5;
constexpr int kFarOff = 24;
constexpr double kMaxFarOffShare = 0.0005;

struct Girl {
    const char* name;
    Pt card;  // on the girl selection
};
const Girl kGirls[] = {
    {"diana", {220, 680}}, {"anna", {600, 680}}, {"eliza", {220, 250}}, {"lucy", {600, 250}}};

// The shelf as a child pages it: a category's button, with the shelf arrows taps before it.
struct Column {
    const char* name;
    Pt button;      // where the button shows (its slot, less the menu's 10)
    int shelfTaps;  // taps on the shelf's next arrow before it (from the page before)
};
const Column kColumns[] = {
    {"dresses", {230, 60}, 0},   {"earrings", {370, 60}, 0},  {"gloves", {510, 60}, 0},
    {"hairbands", {650, 60}, 0}, {"bottoms", {90, 60}, 1},    {"bracelets", {230, 60}, 0},
    {"hair", {370, 60}, 0},      {"necklaces", {510, 60}, 0}, {"handbags", {650, 60}, 0},
    {"shoes", {290, 60}, 1},     {"socks", {430, 60}, 0},
};
const Pt kShelfNext = {700, 160};
const Pt kLevelButton = {80, 850};
const Pt kSalonNext = {80, 720};

// Every girl into the wardrobe through the salon's next button and back out through the level
// button; the first girl also opens every category's column.
TouchScript wardrobePlay(const std::string& shots, std::vector<std::string>& names) {
    TouchScript s(shots);
    toGirlSelection(s);
    bool first = true;
    for (const Girl& g : kGirls) {
        s.note(std::string(g.name) + ": the salon, then next straight into the wardrobe");
        s.tap(g.card).frames(1).wait(2.3f);
        s.tap(kSalonNext).wait(1.2f);
        s.shot(std::string(g.name) + ".png");
        names.push_back(std::string(g.name) + ".png");
        if (first) {
            for (const Column& c : kColumns) {
                for (int i = 0; i < c.shelfTaps; ++i) s.tap(kShelfNext).wait(0.3f);
                s.tap(c.button).wait(0.3f);
                s.shot(std::string("column-") + c.name + ".png");
                names.push_back(std::string("column-") + c.name + ".png");
            }
            first = false;
        }
        s.tap(kLevelButton).wait(1.5f);
    }
    return s;
}

// RGB halved by 2 x 2 boxes.
struct Halved {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

Halved halve(const vx::Image& image) {
    Halved h;
    h.width = image.width / 2;
    h.height = image.height / 2;
    h.rgb.resize(static_cast<size_t>(h.width) * h.height * 3);
    for (int y = 0; y < h.height; ++y)
        for (int x = 0; x < h.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum +=
                            image.rgba[(static_cast<size_t>(2 * y + dy) * image.width + 2 * x + dx) * 4 + c];
                h.rgb[(static_cast<size_t>(y) * h.width + x) * 3 + c] = static_cast<uint8_t>(sum / 4);
            }
    return h;
}

bool readPicture(const std::string& path, vx::Image& out) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    return !data.empty() &&
           vx::decodeImage(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out, path.c_str());
}

vx::Image toImage(const Halved& h) {
    vx::Image image;
    image.width = h.width;
    image.height = h.height;
    image.rgba.resize(static_cast<size_t>(h.width) * h.height * 4);
    for (size_t i = 0; i < static_cast<size_t>(h.width) * h.height; ++i) {
        for (int c = 0; c < 3; ++c) image.rgba[i * 4 + c] = h.rgb[i * 3 + c];
        image.rgba[i * 4 + 3] = 255;
    }
    return image;
}

TEST(WardrobePictures, EveryGirlAndEveryColumnLookAsRecorded) {
    if (!glAvailable()) GTEST_SKIP() << "no EGL here: nothing is drawn";
    vxtest::TempDir dir;
    std::vector<std::string> names;
    const TouchScript play = wardrobePlay(dir.path(), names);
    const RunResult r = runDriver(play.text(), {"--seed", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::string fixtures = std::string(VX_FIXTURE_DIR) + "/wardrobe/";
    const char* update = std::getenv("VX_UPDATE_PICTURES");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        vx::Image shot;
        ASSERT_TRUE(readPicture(dir.file(name), shot));
        ASSERT_EQ(shot.width, 768);
        ASSERT_EQ(shot.height, 1024);
        const Halved fresh = halve(shot);
        if (update && *update) {
            ASSERT_TRUE(vx::savePng(toImage(fresh), fixtures + name));
            std::printf("pictures: wrote %s%s\n", fixtures.c_str(), name.c_str());
            continue;
        }
        vx::Image reference;
        ASSERT_TRUE(readPicture(fixtures + name, reference))
            << fixtures << name << " is missing; record it with scripts/refresh-pictures";
        ASSERT_EQ(reference.width, fresh.width);
        ASSERT_EQ(reference.height, fresh.height);
        double total = 0;
        size_t farOff = 0;
        for (size_t i = 0; i < static_cast<size_t>(fresh.width) * fresh.height; ++i) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(int(fresh.rgb[i * 3 + c]) - int(reference.rgba[i * 4 + c]));
                total += d;
                worst = std::max(worst, d);
            }
            farOff += worst > kFarOff ? 1 : 0;
        }
        const double pixels = double(fresh.width) * fresh.height;
        EXPECT_LE(total / (pixels * 3), kMaxMeanDifference);
        EXPECT_LE(farOff / pixels, kMaxFarOffShare) << farOff << " pixels differ by more than " << kFarOff;
    }
}

}  // namespace
