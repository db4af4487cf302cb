// The desktop game on a machine that lacks a piece: no display server where DISPLAY points, no
// GL driver that can draw, no sound device. Each gets one line of the game's own, and what the
// drivers say themselves (Xlib's abort on a refused GLX request, Mesa's loader, ALSA) stays out of
// the terminal. Without a display or GL the game exits 1 at once; without sound it plays silent.
#include <gtest/gtest.h>

#include <sstream>

#include "DriverRun.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// A game that runs where nobody sees it would be ended by `timeout` (exit 124).
const std::string kLimit = "60";

TEST(DesktopMissing, NoDisplayServerIsOneLinePointingToTheDriverAndExitOne) {
    // An X display that is not there, and one with Wayland's too: SDL's offscreen driver once took
    // over and the game played invisibly until killed.
    for (const std::vector<std::string>& display :
         {std::vector<std::string>{"-u", "WAYLAND_DISPLAY", "DISPLAY=:999"},
          std::vector<std::string>{"DISPLAY=:999", "WAYLAND_DISPLAY=vexorial-nowhere-0"}}) {
        std::vector<std::string> args{kLimit, "env", "-u", "SDL_VIDEODRIVER"};
        args.insert(args.end(), display.begin(), display.end());
        args.insert(args.end(), {desktopExe(), "--mute"});
        RunResult r = runProgram("timeout", args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        const std::vector<std::string> lines = linesOf(r.err);
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_TRUE(lines[0].starts_with("vexorial: cannot reach the display server (DISPLAY=\":999\""))
            << lines[0];
        EXPECT_NE(lines[0].find("vexorial-headless --help"), std::string::npos) << lines[0];
    }
}

TEST(DesktopMissing, NoUsableGlIsOneLineSayingWhatFailedAndExitOne) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    vxtest::TempDir dir;
    // An EGL vendor whose library is not there, and no Mesa driver for GLX: the X server itself
    // draws GL, so it refuses the game's GLX request (Xlib's default handler once ended the game on
    // that BadValue).
    dir.write("nowhere.json",
              R"({"file_format_version":"1.0.0","ICD":{"library_path":"/nonexistent/libEGL_nowhere.so.0"}})");
    dir.write("short.txt", "wait 0.5\nframes 2\n");
    RunResult r =
        runProgram("timeout", {kLimit, "xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", "env",
                               "__EGL_VENDOR_LIBRARY_FILENAMES=" + dir.file("nowhere.json"),
                               "LIBGL_DRIVERS_PATH=/nonexistent", "SDL_AUDIODRIVER=dummy", desktopExe(),
                               "--script", dir.file("short.txt"), "--data", dir.file("data")});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const std::vector<std::string> lines = linesOf(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_TRUE(lines[0].starts_with("vexorial: no OpenGL ES 2 for a window (")) << lines[0];
    EXPECT_NE(lines[0].find("EGL"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("libgl1-mesa-dri"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("vexorial-headless --help"), std::string::npos) << lines[0];
}

TEST(DesktopMissing, NoSoundDeviceIsOneWarningAndTheGamePlaysSilent) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    vxtest::TempDir dir;
    dir.write("short.txt", "wait 0.5\nframes 2\n");
    // ALSA with no configuration has no device, sound card or not; it used to print its own lines.
    for (const char* driver : {"alsa", "vexorial-nowhere"}) {
        SCOPED_TRACE(driver);
        RunResult r = runProgram("timeout",
                                 {kLimit, "xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", desktopExe(),
                                  "--script", dir.file("short.txt"), "--data", dir.file("data")},
                                 {std::string("SDL_AUDIODRIVER=") + driver, "ALSA_CONFIG_PATH=/nonexistent"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("Scene: SplashActivity"), std::string::npos) << r.err;
        std::vector<std::string> warnings, foreign;
        for (const std::string& line : linesOf(r.err)) {
            if (line.starts_with("[warn]")) warnings.push_back(line);
            if (!line.starts_with("[")) foreign.push_back(line);
        }
        ASSERT_EQ(warnings.size(), 1u) << r.err;
        EXPECT_NE(warnings[0].find("Audio"), std::string::npos) << warnings[0];
        EXPECT_TRUE(foreign.empty()) << r.err;
    }
}

}  // namespace
