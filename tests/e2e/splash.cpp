// The game through the headless driver, from launch to the splash and its ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "DriverRun.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

// The class name is in JNI form, with slashes. The same name sits between L and ; in the method
// signature that the back key test expects.
const std::string kActivity = "com/veltrano/vexorial/Vexorial";

// Keeps one entry per host event, repeats included, so that countOf can tell a single call from a
// repeated one.
std::vector<std::string> hostMethods(const RunResult& r) {
    std::vector<std::string> names;
    for (const Json& e : r.events("host")) names.push_back(e["method"]);
    return names;
}

size_t countOf(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::count(v.begin(), v.end(), s));
}

// The box is [x, y, width, height] and its edges count as inside. For example, [300, 100, 200,
// 150] spans x 300 to 500 and y 100 to 250, so it holds (398, 177).
bool boxContains(const Json& box, float x, float y) {
    const float bx = box[0], by = box[1], bw = box[2], bh = box[3];
    return x >= bx && x <= bx + bw && y >= by && y <= by + bh;
}

// Distinct colours in a PNG the driver wrote; 0 when it cannot be read.
size_t distinctColours(const std::string& pngBytes) {
    vx::Image image;
    if (!vx::decodeImage(reinterpret_cast<const uint8_t*>(pngBytes.data()), pngBytes.size(), image,
                         "screenshot"))
        return 0;
    std::set<uint32_t> colours;
    // The stride is 28 bytes, every seventh pixel. A row of 768 pixels is no multiple of 7, so the
    // sampled columns shift from row to row instead of forming fixed stripes. The i + 3 bound
    // keeps the reads inside the buffer and makes an empty image give 0.
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)  // a sample is plenty
        colours.insert(uint32_t(image.rgba[i]) << 16 | uint32_t(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    return colours.size();
}

TEST(Splash, LaunchRunsTheSplashWithTheLaunchSettings) {
    RunResult r = runDriver("frames 2\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.scenes(), std::vector<std::string>{"SplashActivity"});

    const std::vector<std::string> calls = hostMethods(r);
    EXPECT_EQ(countOf(calls, "setTrackerWithTrackingId"), 1u);
    EXPECT_EQ(countOf(calls, "hideMore"), 1u);
    for (const Json& e : r.events("host"))
        EXPECT_TRUE(e["found"].get<bool>()) << e;  // the host answers them all

    const std::vector<Json> dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const Json& d = dumps[0];
    EXPECT_EQ(d["kv"]["Scale_Ratio"], 1.0);
    EXPECT_EQ(d["kv"]["Ad_Gravity_Bottom"], false);
    EXPECT_EQ(d["globals"]["mainsound"], 1);

    const Json* layer = findClass(d["scene"], "SplashActivity");
    ASSERT_NE(layer, nullptr);
    // The play picture lies over design point (398, 177), drawn over the splash picture.
    const Json* play = nullptr;
    // Only the layer's direct children are looked at. A child's image may be something other than
    // a string, and get<std::string>() would throw on it, so such a child counts as having an
    // empty name. With no match, play stays null and the assertion below stops the test before it
    // is dereferenced.
    for (const Json& child : (*layer)["children"]) {
        const std::string image = child["image"].is_string() ? child["image"].get<std::string>() : "";
        if (image.size() >= 17 && image.ends_with("play_portrait.png")) play = &child;
    }
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(boxContains((*play)["world"], 398, 177)) << (*play)["world"];
}

TEST(Splash, BackKeyCallsTheHostAndStays) {
    RunResult r = runDriver("frames 2\nback\nframes 2\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<Json> calls = r.events("host");
    // The iterator points into the local copy of the events, so it stays valid for the checks
    // below. The first getInstance call is the one examined.
    auto it =
        std::find_if(calls.begin(), calls.end(), [](const Json& e) { return e["method"] == "getInstance"; });
    ASSERT_NE(it, calls.end());
    EXPECT_EQ((*it)["class"], kActivity);
    // JNI notation for a method that takes no arguments and returns an instance of the class.
    EXPECT_EQ((*it)["signature"], "()Lcom/veltrano/vexorial/Vexorial;");
    EXPECT_EQ(r.scenes(), std::vector<std::string>{"SplashActivity"});
    EXPECT_NE(findClass(r.dumps().at(0)["scene"], "SplashActivity"), nullptr);
}

TEST(Splash, HostScaleRequestSqueezesTheRunningSceneVertically) {
    RunResult r = runDriver("frames 2\nhost ScaleMyView 90\nwait 1\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A copy, so that the scene reference below still has something to refer to after this
    // statement.
    const Json d = r.dumps().at(0);
    const Json& scene = d["scene"];
    // The request's 90 is a percentage: y becomes 0.9 while x stays 1. The tolerance is there
    // because 0.9 has no exact binary form, so a float and a double hold slightly different
    // values; 1.0 is exact in both.
    EXPECT_NEAR(scene["scale"][1].get<double>(), 0.9, 1e-5);
    EXPECT_EQ(scene["scale"][0], 1.0);
    EXPECT_EQ(scene["anchor"], Json::array({0.5, 0.0}));
    EXPECT_NEAR(d["kv"]["Scale_Ratio"].get<double>(), 0.9, 1e-5);
}

TEST(Splash, BackgroundAndForegroundSetTheVolumes) {
    struct Case {
        const char* steps;
        double music, effects;
    };
    // Each steps string must end in a newline because more script is appended right after it. The
    // expected volumes are exact in binary, so plain equality works.
    const Case cases[] = {
        {"background\n", 0.0, 0.0},
        {"background\nframes 3\nforeground\n", 0.5, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        RunResult r = runDriver(std::string("frames 2\n") + c.steps + "frames 2\ndump\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Json audio = r.dumps().at(0)["audio"];
        EXPECT_EQ(audio["musicVolume"], c.music);
        EXPECT_EQ(audio["effectsVolume"], c.effects);
    }
}

TEST(Splash, SurfaceRecreationKeepsTheSceneAndDoesNotRelaunch) {
    vxtest::TempDir dir;
    RunResult r = runDriver("frames 2\nsurface\nframes 2\ndump\nscreenshot " + dir.file("after.png") + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.scenes(), std::vector<std::string>{"SplashActivity"});
    // A relaunch would show up as a second tracker call here or as a second entry in the scene
    // list above.
    EXPECT_EQ(countOf(hostMethods(r), "setTrackerWithTrackingId"), 1u);
    EXPECT_NE(findClass(r.dumps().at(0)["scene"], "SplashActivity"), nullptr);
    if (glAvailable()) {
        // A screen cleared to one colour gives 1 and an unreadable screenshot gives 0, so both
        // fail this bound.
        EXPECT_GT(distinctColours(dir.read("after.png")), 8u);  // textures came back
    }
}

#ifdef VX_HAVE_HOME_SCREEN
// A constant instead of an #ifdef around the tests, so their code is compiled in either build and
// the choice is made at run time.
constexpr bool kHaveHome = true;
#else
constexpr bool kHaveHome = false;
#endif

TEST(Splash, TapOnThePlayPictureOpensTheHomeScreenAtEverySurfaceSize) {
    if (!kHaveHome) GTEST_SKIP() << "no HomeScreen in this build yet";
    for (const char* size : {"768x1024", "384x512", "1080x1920"}) {
        SCOPED_TRACE(size);
        // The tap is the same at all three sizes because the script gives design coordinates, not
        // surface pixels. Only the scene changes are checked, so the run does without GL and needs
        // no EGL.
        RunResult r = runDriver("frames 2\ntap 398 177\nframes 3\n", {"--size", size, "--no-gl"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        EXPECT_EQ(r.scenes(), (std::vector<std::string>{"SplashActivity", "HomeScreen"}));
    }
}

TEST(Splash, ScreenshotsShowAPicture) {
    if (!glAvailable()) GTEST_SKIP() << "no EGL here: screenshots need GL";
    struct Case {
        const char* name;
        const char* steps;
        bool needsHome;
    };
    const Case cases[] = {
        {"splash", "frames 2\n", false},
        {"home", "frames 2\ntap 398 177\nwait 1\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves out just this case, so the splash screenshot is still checked in a build without
        // the home screen.
        if (c.needsHome && !kHaveHome) continue;
        vxtest::TempDir dir;
        RunResult r = runDriver(std::string(c.steps) + "screenshot " + dir.file("shot.png") + "\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.scenes().back(), c.needsHome ? "HomeScreen" : "SplashActivity");
        EXPECT_GT(distinctColours(dir.read("shot.png")), 8u);
    }
}

}  // namespace
