// Home, the girl selection, the salon's first strip page and a dressed wardrobe drawn with GL,
// compared at full size with the pictures in tests/fixtures/scenes/, which were recorded before the
// renderer learnt to cull, to atlas and to drop its CPU copies. Those changes may only move a
// channel by 1 (linear filtering reads a texel of an atlas page where the picture's own texture
// was read before, and UVs rounded a little differently land on other filter weights); anything a
// person could see breaks the test. The second test loses the GL context just before each picture
// (the driver's `surface`), so every texture the scene shows is rebuilt from its file or its atlas
// page's files, and the pictures must still match.
//
// When the art changes on purpose, look at the new screenshots and record them again with
//   scripts/refresh-pictures
// in a commit that says why.
#include <gtest/gtest.h>

#include <cstdio>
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

constexpr int kMaxChannelDifference = 1;

const char* const kScenes[] = {"home.png", "girl-selection.png", "salon-page1.png", "wardrobe-dressed.png"};

// The four scenes, each picture taken after one more frame; `beforeShot` goes in just before that
// frame, so both plays take their pictures at the same frames.
std::string scenesScript(const std::string& dir, const std::string& beforeShot) {
    TouchScript s(dir);
    auto shot = [&](const char* name) {
        if (!beforeShot.empty()) s.line(beforeShot);
        s.frames(1).shot(name);
    };
    s.note("splash, then the home screen");
    s.frames(2).tap({398, 177}).frames(1).wait(1.0f);
    shot(kScenes[0]);
    s.note("play: the girls jump in");
    s.tap({384, 350}).frames(1).wait(2.1f);
    shot(kScenes[1]);
    s.note("anna: the strip slides in to page 1");
    s.tap({600, 680}).frames(1).wait(2.3f);
    shot(kScenes[2]);
    s.note("next: the wardrobe; a top, earrings, gloves, a hair band, then a dress over all");
    s.tap({80, 720}).wait(1.2f);
    s.tap({690, 610}).wait(0.3f);
    s.tap({370, 60}).tap({710, 625}).wait(0.3f);
    s.tap({510, 60}).tap({690, 680}).wait(0.3f);
    s.tap({650, 60}).tap({690, 580}).wait(0.3f);
    s.tap({230, 60}).tap({720, 600}).wait(0.5f);
    shot(kScenes[3]);
    return s.text();
}

bool readPicture(const std::string& path, vx::Image& out) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    return !data.empty() &&
           vx::decodeImage(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out, path.c_str());
}

void comparePictures(const std::string& beforeShot) {
    vxtest::TempDir dir;
    const RunResult r = runDriver(scenesScript(dir.path(), beforeShot), {"--seed", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string fixtures = std::string(VX_FIXTURE_DIR) + "/scenes/";
    const char* update = std::getenv("VX_UPDATE_PICTURES");
    for (const char* name : kScenes) {
        SCOPED_TRACE(name);
        vx::Image shot;
        ASSERT_TRUE(readPicture(dir.file(name), shot));
        ASSERT_EQ(shot.width, 768);
        ASSERT_EQ(shot.height, 1024);
        if (update && *update && beforeShot.empty()) {
            ASSERT_TRUE(vx::savePng(shot, fixtures + name));
            std::printf("pictures: wrote %s%s\n", fixtures.c_str(), name);
            continue;
        }
        vx::Image reference;
        ASSERT_TRUE(readPicture(fixtures + name, reference))
            << fixtures << name << " is missing; record it with scripts/refresh-pictures";
        ASSERT_EQ(reference.width, shot.width);
        ASSERT_EQ(reference.height, shot.height);
        int worst = 0;
        size_t offByOne = 0, offByMore = 0;
        for (size_t i = 0; i < shot.rgba.size(); i += 4) {
            int pixelWorst = 0;
            for (int c = 0; c < 3; ++c)
                pixelWorst =
                    std::max(pixelWorst, std::abs(int(shot.rgba[i + c]) - int(reference.rgba[i + c])));
            worst = std::max(worst, pixelWorst);
            offByOne += pixelWorst == 1 ? 1 : 0;
            offByMore += pixelWorst > kMaxChannelDifference ? 1 : 0;
        }
        // What filtering moved, for the record.
        std::printf("pictures: %s%s: %zu pixels off by 1, %zu by more, worst %d\n",
                    beforeShot.empty() ? "" : "after a lost context, ", name, offByOne, offByMore, worst);
        EXPECT_LE(worst, kMaxChannelDifference)
            << offByMore << " pixels differ by more than " << kMaxChannelDifference;
    }
}

TEST(ScenePictures, HomeSelectionSalonAndWardrobeLookAsRecorded) {
    if (!glAvailable()) GTEST_SKIP() << "no EGL here: nothing is drawn";
    comparePictures("");
}

TEST(ScenePictures, EverySceneRedrawsTheSameAfterALostContext) {
    if (!glAvailable()) GTEST_SKIP() << "no EGL here: nothing is drawn";
    comparePictures("surface");
}

}  // namespace
