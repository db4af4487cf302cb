// The front of the game through the headless driver: the splash's play picture, the home screen's
// build, play and share, and the girl selection's choices and ways back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "engine/platform/Image.h"
#include "support/GLTestContext.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

const std::string kToHome = "frames 2\ntap 398 177\nframes 2\n";
// Built from kToHome, which has to stay defined above it: such strings in one file are initialised
// in order of definition.
const std::string kToSelection = kToHome + "tap 384 350\nwait 0.6\n";

// Host methods in order, with a screen report's name attached.
std::vector<std::string> hostMethods(const RunResult& r, const std::vector<std::string>& only) {
    // Methods missing from `only` are dropped, so unrelated host calls cannot disturb a
    // comparison. A sendScreen event becomes one entry such as "sendScreen:Vexorial_MainScreen";
    // its first argument has to be a string, or get throws.
    std::vector<std::string> names;
    for (const Json& e : r.events("host")) {
        const std::string m = e["method"];
        if (std::find(only.begin(), only.end(), m) == only.end()) continue;
        names.push_back(m == "sendScreen" ? m + ":" + e["args"][0].get<std::string>() : m);
    }
    return names;
}

size_t clicks(const RunResult& r) {
    size_t n = 0;
    for (const Json& e : r.events("audio"))
        if (e["op"] == "playEffect" && e["file"] == "Button_Sound_4.mp3") ++n;
    return n;
}

bool decodeFile(const std::string& path, vx::Image& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes;
    uint8_t buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    // A PNG starts with an 8 byte signature, the header chunk's length and type (8 bytes), width
    // and height (8) and bit depth (1), which puts the colour type at offset 25. The size is
    // tested first, so a short or empty file returns false without a read past the end.
    return bytes.size() > 25 && bytes[25] == 6 /* RGBA */ && vx::decodeImage(bytes.data(), bytes.size(), out);
}

// The background picture the driver shows: real art when there is some, else the generated pack's.
std::string backgroundFile() {
    const std::string art = std::string(VX_SOURCE_DIR) + "/assets/art/bg.png";
    return std::filesystem::exists(art) ? art : std::string(VX_BINARY_DIR) + "/assets/pack/bg.png";
}

TEST(Front, SplashOpensTheHomeScreenOnlyForTouchesEndingOnThePlayPicture) {
    struct Case {
        const char* what;
        const char* touch;
        bool opens;
    };
    // (398, 177) is on the play picture and (398, 500) is off it. The two touches cross its edge
    // in opposite directions, and the end point decides.
    const Case cases[] = {
        {"begins outside, ends on it", "down 398 500\nframes 1\nmove 398 300\nframes 1\nup 398 177\n", true},
        {"begins on it, ends outside", "down 398 177\nframes 1\nmove 398 300\nframes 1\nup 398 500\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = runDriver(std::string("frames 2\n") + c.touch + "frames 2\n", {"--no-gl"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.scenes(), c.opens ? (std::vector<std::string>{"SplashActivity", "HomeScreen"})
                                      : std::vector<std::string>{"SplashActivity"});
    }
}

TEST(Front, HomeScreenThenSelectionThenBackByButtonAndByKey) {
    // The 1.5 seconds give the girls time to jump in before the back button at (55, 850) is
    // tapped. The second visit leaves by the back key after only 0.6 seconds.
    RunResult r =
        runDriver(kToSelection + "wait 1.5\ntap 55 850\nframes 2\ntap 384 350\nwait 0.6\nback\nframes 2\n",
                  {"--no-gl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"SplashActivity", "HomeScreen", "playgame", "HomeScreen",
                                                    "playgame", "HomeScreen"}));
    // More methods than either scene is expected to call: a stray hideMore after the splash, for
    // instance, would show up as an extra entry and fail the comparison.
    const std::vector<std::string> promo = {"showMore",   "hideMore",       "showInterstitialAd",
                                            "sendScreen", "mainScreenTrue", "mainScreenFalse"};
    const std::vector<std::string> home = {"showMore", "sendScreen:Vexorial_MainScreen", "mainScreenTrue"};
    const std::vector<std::string> selection = {"showMore", "showInterstitialAd",
                                                "sendScreen:Vexorial_LevelScreen", "mainScreenFalse"};
    std::vector<std::string> expected = {"hideMore"};  // the splash
    // Five visits follow the splash, so 1 + 3 + 4 + 3 + 4 + 3 gives 18 entries, and their order
    // counts too.
    for (const auto* part : {&home, &selection, &home, &selection, &home})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(hostMethods(r, promo), expected);
    // One click each for play, the back button and play again; the back key is silent.
    EXPECT_EQ(clicks(r), 3u);
}

TEST(Front, ChoosingDianaOpensTheSalonWithHerNumber) {
    struct Case {
        const char* what;
        const char* touch;
        int girl;
    };
    // Here the start of the touch decides, unlike on the splash. `girl` is the number expected in
    // checkgirl1, and 0 doubles as the mark for a touch that chooses nobody and leaves the
    // selection open.
    const Case cases[] = {
        {"begins on diana, ends far away", "down 220 680\nframes 1\nup 700 100\n", 1},
        {"begins beside her, ends on her", "down 410 680\nframes 1\nup 220 680\n", 0},
        {"taps anna", "tap 600 680\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = runDriver(kToSelection + "wait 1.5\n" + c.touch + "wait 0.7\ndump\n", {"--no-gl"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.scenes().back(), c.girl ? "makeovertheam" : "playgame");
        // at throws when the run printed no dump, so the test fails instead of reading from an
        // empty vector.
        EXPECT_EQ(r.dumps().at(0)["globals"]["checkgirl1"], c.girl);
    }
}

TEST(Front, ChoosingAgainAfterTheSalonOverwritesTheChoice) {
    // The first dump has to come before the back key, while the choice is still 2; the later tap
    // at (600, 250) then has to leave 4.
    RunResult r = runDriver(
        kToSelection + "wait 1.5\ntap 600 680\nwait 0.7\ndump\nback\nwait 1.5\ntap 600 250\nwait 0.7\ndump\n",
        {"--no-gl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"SplashActivity", "HomeScreen", "playgame",
                                                    "makeovertheam", "playgame", "makeovertheam"}));
    const std::vector<Json> dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["globals"]["checkgirl1"], 2);
    EXPECT_EQ(dumps[1]["globals"]["checkgirl1"], 4);
}

TEST(Front, ShareSavesTheSceneWithoutPlayButtonAndPanelThenOpensTheSheet) {
    vxtest::TempDir data;
    RunResult r =
        runDriver(kToHome + "wait 2\ntap 90 970\nwait 1.2\ntap 300 970\nwait 1\n", {"--data", data.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    bool saved = false;
    for (const Json& e : r.events("file")) saved |= e["path"] == "Image_Save.png";
    EXPECT_TRUE(saved);
    // The sheet opens after the save; the more button comes back half a second later.
    const std::vector<std::string> calls = hostMethods(r, {"hideMore", "showMore", "SaveImageAndroidJNI"});
    // Guards the end() - 3 below, which would otherwise point before the first element. Only the
    // last three calls are compared, because the splash and the home screen have already added
    // their own hideMore and showMore.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"hideMore", "SaveImageAndroidJNI", "showMore"}));
    EXPECT_TRUE(r.logged("Image Captured Successfully"));

    vx::Image picture;
    ASSERT_TRUE(decodeFile(data.file("Image_Save.png"), picture)) << "an RGBA PNG";
    EXPECT_EQ(picture.width, 768);
    EXPECT_EQ(picture.height, 1024);
    // The checks above need no GL and have already run; only the comparison of pixels is skipped.
    if (!glAvailable()) GTEST_SKIP() << "no EGL: the picture's content needs GL";

    // Where the play button and the panel stand, the picture shows the background itself.
    vx::Image bg;
    ASSERT_TRUE(vx::loadImageFile(backgroundFile(), bg));
    // The same x and y index both pictures below, so their widths have to agree.
    ASSERT_EQ(bg.width, 768);
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {384, 350}, {384, 430}, {300, 300}, {90, 970}, {195, 970}, {300, 970}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_LE(vx::test::colorDistance(vx::test::pixelAt(picture, x, y), vx::test::pixelAt(bg, x, y)), 3);
    }
    // While the rest of the scene (the title, the strip) is drawn over the background.
    size_t differing = 0;
    // Every fourth pixel each way makes 192 x 256 = 49152 samples, so 2000 is about 4 percent of
    // them.
    for (int y = 0; y < 1024; y += 4)
        for (int x = 0; x < 768; x += 4)
            differing +=
                vx::test::colorDistance(vx::test::pixelAt(picture, x, y), vx::test::pixelAt(bg, x, y)) > 20;
    EXPECT_GT(differing, 2000u);
}

// A share on a full disk: the picture an earlier share left is not handed on as this one's, and the
// log says why in the system's words.
TEST(Front, ShareOnAFullDiskSaysThePictureWasNotSaved) {
    vxtest::SmallDisk data(64 * 1024);
    if (!data.mounted()) GTEST_SKIP() << data.why();
    {
        std::ofstream old(data.file("Image_Save.png"));
        old << "an earlier share's picture";
    }
    data.fill();
    RunResult r =
        runDriver(kToHome + "wait 2\ntap 90 970\nwait 1.2\ntap 300 970\nwait 1\n", {"--data", data.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(hostMethods(r, {"SaveImageAndroidJNI"}).size(), 1u);  // the sheet is still asked for
    EXPECT_TRUE(r.logged("Share: Image_Save.png was not saved: No space left on device")) << r.out;
    EXPECT_FALSE(r.logged("kept in the data directory")) << r.out;
    EXPECT_FALSE(r.logged("Sharing Done"));
    std::ifstream old(data.file("Image_Save.png"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "an earlier share's picture");
}

}  // namespace
