// The desktop window under a virtual X server: it starts, shows frames, takes a script's clicks (the
// splash's play picture, the home screen's share) and closes cleanly on a quit event. Resized, it
// keeps the picture's 3:4 shape with bars and maps the real mouse's clicks through them (X's own
// pointer events, made by xdotool; full screen takes the same path, but Xvfb has no window manager
// to make a window full screen), and its title says where a shared picture went. The camera's photo
// goes to Pictures too, and a full Pictures folder is said in the title and on the camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "DriverRun.h"
#include "PhotoCheck.h"
#include "engine/platform/Image.h"
#include "support/SmallDisk.h"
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
    RunResult r =
        runProgram("xvfb-run",
                   {"-a", "-s", "-screen 0 1024x1024x24", desktopExe(), "--script", dir.file("smoke.txt"),
                    "--data", dir.file("data"), "--size", "576x768", "--verbose"},
                   {"SDL_AUDIODRIVER=dummy", "XDG_PICTURES_DIR=" + dir.file("Pictures")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Window: first frame shown"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Scene: SplashActivity"), std::string::npos) << r.err;
    // The window's icon is the generated application icon.
    EXPECT_NE(
        r.err.find("Window: icon " + std::string(VX_BINARY_DIR) + "/assets/icons/128x128/apps/vexorial.png"),
        std::string::npos)
        << r.err;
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

bool black(const vx::Image& img, int x, int y) {
    const size_t i = (size_t(y) * size_t(img.width) + size_t(x)) * 4;
    return img.rgba[i] < 8 && img.rgba[i + 1] < 8 && img.rgba[i + 2] < 8;
}

vx::Image readPng(const vxtest::TempDir& dir, const std::string& name) {
    vx::Image img;
    const std::string png = dir.read(name);
    EXPECT_TRUE(vx::decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), img, name.c_str()))
        << name;
    return img;
}

// The picture is `width` wide, centred: every sampled bar pixel is black, and the picture's own
// edge columns are not (the scene's background reaches them, so it is not drawn smaller either).
void expectBars(const vx::Image& img, int windowWidth, int windowHeight, int width) {
    ASSERT_EQ(img.width, windowWidth);
    ASSERT_EQ(img.height, windowHeight);
    const int left = (windowWidth - width) / 2, right = left + width;
    int litEdges = 0, rows = 0;
    for (int y = 0; y < img.height; y += 7, ++rows) {
        for (int x : {0, left / 2, left - 1, right, (right + windowWidth) / 2, windowWidth - 1})
            EXPECT_TRUE(black(img, x, y)) << "bar pixel " << x << "," << y;
        litEdges += !black(img, left + 1, y) && !black(img, right - 2, y);
    }
    EXPECT_GT(litEdges, rows * 9 / 10);
}

TEST(DesktopWindow, ResizedKeepsThePictureShapeWithBarsAndMapsClicksThroughThem) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    vxtest::TempDir dir;
    // The helper resizes the window to 900 x 500 as soon as it shows; every `wait` lasts at least
    // as long in real time. The splash's play picture (design point 398, 177) is at 456, 413 of
    // the window: 398 / 768 and 847 / 1024 of the 375 x 500 picture, which starts at x 262.
    const std::string script =
        "wait 3\n"
        "screenshot " +
        dir.file("wide.png") +
        "\n"
        "dump " +
        dir.file("mouse-bar.json") +
        "\n"
        "wait 3\n"
        "dump " +
        dir.file("after-bar.json") +
        "\n"
        "wait 3\n"
#ifdef VX_HAVE_HOME_SCREEN
        "tap 90 970\nwait 1.2\ntap 300 970\n"
#endif
        "wait 1\n"
        "screenshot " +
        dir.file("home.png") +
        "\n"
        "frames 2\n";
    dir.write("window.txt", script);
    // The real mouse, while the script waits: from the left bar onto the play picture (a touch that
    // begins on a bar touches nothing, so the splash stays although the drag ends on its play
    // picture), then a click on the play picture.
    const std::string mouse =
        dir.file("mouse-bar.json") +
        " mousemove --window WINDOW 120 413 mousedown 1 sleep 0.2 mousemove --window WINDOW 300 413"
        " sleep 0.2 mousemove --window WINDOW 456 413 sleep 0.2 mouseup 1\n" +
        dir.file("after-bar.json") + " mousemove --window WINDOW 456 413 click 1\n";
    RunResult r =
        runProgram("xvfb-run",
                   {"-a", "-s", "-screen 0 1024x768x24", "sh",
                    std::string(VX_SOURCE_DIR) + "/tests/e2e/desktop_window.sh", "900x500", desktopExe(),
                    "--script", dir.file("window.txt"), "--data", dir.file("data"), "--size", "576x768"},
                   {"SDL_AUDIODRIVER=dummy", "XDG_PICTURES_DIR=" + dir.file("Pictures"), "MOUSE=" + mouse});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // 900 x 500: a 375 x 500 picture between two bars.
    expectBars(readPng(dir, "wide.png"), 900, 500, 375);

    Json afterBar = Json::parse(dir.read("after-bar.json"));
    EXPECT_NE(findClass(afterBar["scene"], "SplashActivity"), nullptr);
    EXPECT_NE(r.err.find("Scene: HomeScreen"), std::string::npos) << r.err;

#ifdef VX_HAVE_HOME_SCREEN
    // The share: the title names the copy, and the log prints its path.
    const std::string saved = "Picture saved to " + dir.file("Pictures/Vexorial-");
    EXPECT_NE(r.out.find("title: " + saved), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Share: picture saved to " + dir.file("Pictures/Vexorial-")), std::string::npos)
        << r.err;
#endif
    expectBars(readPng(dir, "home.png"), 900, 500, 375);

    // Without --verbose the log holds info and above only.
    EXPECT_NE(r.err.find("[info] Scene: SplashActivity"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[debug]"), std::string::npos) << r.err;
}

#ifdef VX_HAVE_HOME_SCREEN
// A share whose picture could not be written (the data folder's disk is full, an earlier share's
// picture still there): the title says it was not saved, and nothing goes to Pictures.
TEST(DesktopWindow, AShareOnAFullDiskSaysInTheTitleThatItDidNotSave) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    vxtest::SmallDisk data(64 * 1024);
    if (!data.mounted()) GTEST_SKIP() << data.why();
    {
        std::ofstream old(data.file("Image_Save.png"));
        old << "an earlier share's picture";
    }
    data.fill();
    vxtest::TempDir dir;
    dir.write("share.txt",
              "wait 0.5\ntap 398 177\nwait 2\ntap 90 970\nwait 1.2\ntap 300 970\nwait 1\nframes 2\n");
    RunResult r =
        runProgram("xvfb-run",
                   {"-a", "-s", "-screen 0 1024x1024x24", "sh",
                    std::string(VX_SOURCE_DIR) + "/tests/e2e/desktop_window.sh", "576x768", desktopExe(),
                    "--script", dir.file("share.txt"), "--data", data.path(), "--size", "576x768"},
                   {"SDL_AUDIODRIVER=dummy", "XDG_PICTURES_DIR=" + dir.file("Pictures")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("title: Picture not saved: No space left on device"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("title: Picture saved"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Share: Image_Save.png was not saved: No space left on device"), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("Pictures")) &&
                 !std::filesystem::is_empty(dir.file("Pictures")));
}
#endif

#ifdef VX_HAVE_HOME_SCREEN
// Into anna's wardrobe, a screenshot (taken with the next frame, before the tap's flash), the
// camera, then the overlay's state in overlay.json.
std::string cameraScript(const vxtest::TempDir& dir) {
    return "wait 0.5\ntap 398 177\nwait 2\ntap 384 350\nwait 2.5\ntap 600 680\nwait 2.6\ntap 80 720\nwait "
           "1.5\n"
           "screenshot " +
           dir.file("wardrobe.png") + "\nwait 0.3\ntap 90 500\nwait 1.5\noverlay " +
           dir.file("overlay.json") + "\nframes 2\n";
}

// The window at 576 x 768 plays cameraScript, its photos going to `pictures`.
RunResult runCameraWindow(const vxtest::TempDir& dir, const std::string& pictures) {
    dir.write("camera.txt", cameraScript(dir));
    return runProgram("xvfb-run",
                      {"-a", "-s", "-screen 0 1024x1024x24", "sh",
                       std::string(VX_SOURCE_DIR) + "/tests/e2e/desktop_window.sh", "576x768", desktopExe(),
                       "--script", dir.file("camera.txt"), "--data", dir.file("data"), "--size", "576x768"},
                      {"SDL_AUDIODRIVER=dummy", "XDG_PICTURES_DIR=" + pictures});
}

// The wardrobe's photo: in Pictures as "Vexorial-look-YYYYMMDD-HHMMSS.png", the girl alone at twice
// the design size, and the title says where it went.
TEST(DesktopWindow, TheCamerasPhotoGoesToPicturesAndTheTitleSaysWhere) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    vxtest::TempDir dir;
    RunResult r = runCameraWindow(dir, dir.file("Pictures"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> photos;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("Pictures")))
        photos.push_back(entry.path().filename().string());
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_TRUE(photos[0].starts_with("Vexorial-look-") && photos[0].ends_with(".png")) << photos[0];
    EXPECT_EQ(photos[0].size(), std::string("Vexorial-look-YYYYMMDD-HHMMSS.png").size()) << photos[0];
    const std::string path = dir.file("Pictures/" + photos[0]);
    EXPECT_NE(r.out.find("title: Photo saved to " + path), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Camera: the photo was kept: " + path), std::string::npos) << r.err;
    expectPhotoOf(readImage(path), readImage(dir.file("wardrobe.png")), kWardrobeGirl, kWardrobeScene);
}

// A full Pictures folder: the title says the photo was not saved and why, the camera shows its
// failure picture, and no part of the photo is left there.
TEST(DesktopWindow, ACameraPhotoOnAFullPicturesDiskIsSaidAndLeavesNothing) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    vxtest::SmallDisk pictures(64 * 1024);
    if (!pictures.mounted()) GTEST_SKIP() << pictures.why();
    pictures.fill();
    vxtest::TempDir dir;
    RunResult r = runCameraWindow(dir, pictures.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("title: Photo not saved: No space left on device"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("title: Photo saved"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Camera: the photo was not kept: No space left on device"), std::string::npos)
        << r.err;
    const Json overlay = Json::parse(dir.read("overlay.json"))["overlay"];
    const Json* failed = findNode(overlay, "name", "cameraFailed");
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE((*failed)["visible"].get<bool>());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(pictures.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"filler"});
}
#endif

}  // namespace
