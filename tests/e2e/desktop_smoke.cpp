// The desktop window under a virtual X server: it starts, shows frames, takes clicks from SDL's own
// event queue (the splash's play picture, the home screen's share) and closes cleanly on a quit event.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "DriverRun.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

TEST(DesktopSmoke, ShowsFramesTakesClicksSharesAndQuitsCleanly) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    vxtest::TempDir dir;
    std::string script =
        "wait 0.5\n"
        "tap 398 177\n"
        "wait 1\n"
        "screenshot " +
        dir.file("window.png") + "\n";
#ifdef VX_HAVE_HOME_SCREEN
    // The home screen's settings panel, then its share item: the picture goes to Pictures.
    script += "wait 1\ntap 90 970\nwait 1.2\ntap 300 970\nwait 1\n";
#endif
    dir.write("smoke.txt", script + "frames 2\n");
    RunResult r = runProgram("xvfb-run",
                             {"-a", "-s", "-screen 0 1024x1024x24", desktopExe(), "--script",
                              dir.file("smoke.txt"), "--data", dir.file("data"), "--size", "576x768"},
                             {"SDL_AUDIODRIVER=dummy", "XDG_PICTURES_DIR=" + dir.file("Pictures")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Window: first frame shown"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Scene: SplashActivity"), std::string::npos) << r.err;
#ifdef VX_HAVE_HOME_SCREEN
    EXPECT_NE(r.err.find("Scene: HomeScreen"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Share: picture saved to " + dir.file("Pictures/Vexorial-")), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Sharing Done"), std::string::npos) << r.err;
    std::vector<std::string> shared;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("Pictures")))
        shared.push_back(entry.path().filename().string());
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_TRUE(shared[0].starts_with("Vexorial-") && shared[0].ends_with(".png")) << shared[0];
#endif
    EXPECT_NE(r.err.find("Window: closed"), std::string::npos) << r.err;

    vx::Image shot;
    const std::string png = dir.read("window.png");
    ASSERT_TRUE(vx::decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), shot, "window"));
    EXPECT_EQ(shot.width, 576);
    EXPECT_EQ(shot.height, 768);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4 * 7)
        colours.insert(uint32_t(shot.rgba[i]) << 16 | uint32_t(shot.rgba[i + 1]) << 8 | shot.rgba[i + 2]);
    EXPECT_GT(colours.size(), 8u);
}

}  // namespace
