// The Debian package as a player gets it: built with the package preset's settings into
// <build>/package, unpacked with dpkg -x into a temporary root and started from another folder
// under a virtual X server while the build tree's pack is moved out of reach; the splash it shows
// must be the installed pack's. desktop-file-validate, appstreamcli and lintian check the files.
//
// Most of the time is the package tree's first build (3 min 20 s on two cores); later runs
// only rebuild what changed, and packing, lintian and the window take about 30 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DriverRun.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;
namespace fs = std::filesystem;

namespace {

const std::string kSource = VX_SOURCE_DIR;
const std::string kTree = std::string(VX_BINARY_DIR) + "/package";

// The test counts as two processors in CTest; JOBS=1 makes it build with one.
std::string buildJobs() {
    const char* jobs = std::getenv("JOBS");
    return jobs && std::string(jobs) == "1" ? "1" : "2";
}

std::string lastLines(const RunResult& r, size_t count = 40) {
    const std::string text = r.out + r.err;
    size_t at = text.size();
    for (size_t n = 0; n <= count && at > 0; ++n) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// `args` run in folder `cwd`.
RunResult runIn(const std::string& cwd, const std::vector<std::string>& args,
                const std::vector<std::string>& env = {}) {
    std::vector<std::string> all{"-c", "cd \"$0\" && exec \"$@\"", cwd};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram("sh", all, env);
}

// A folder renamed away for the life of the object, so nothing can read it meanwhile.
class MovedAway {
  public:
    explicit MovedAway(std::string path) : path_(std::move(path)) {
        std::error_code ec;
        fs::remove_all(path_ + ".away", ec);
        fs::rename(path_, path_ + ".away", ec);
        moved_ = !ec;
    }
    ~MovedAway() {
        std::error_code ec;
        if (moved_) fs::rename(path_ + ".away", path_, ec);
    }
    bool moved() const { return moved_; }

  private:
    std::string path_;
    bool moved_ = false;
};

bool load(const std::string& path, vx::Image& image) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !bytes.empty() &&
           vx::decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, path.c_str());
}

const uint8_t* at(const vx::Image& image, int x, int y) {
    return &image.rgba[(size_t(y) * image.width + x) * 4];
}

// Whether the picture is one opaque colour (within a few levels) around (x, y): there the scaled
// window shows the same colour whatever the filtering, while edges blur their own way.
bool flatAround(const vx::Image& image, int x, int y, int radius) {
    if (x < radius || y < radius || x + radius >= image.width || y + radius >= image.height) return false;
    const uint8_t* centre = at(image, x, y);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const uint8_t* p = at(image, x + dx, y + dy);
            if (p[3] != 255) return false;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(p[c]) - int(centre[c])) > 6) return false;
        }
    return true;
}

struct Samples {
    int compared = 0;
    std::vector<std::string> wrong;
};

// Compares the window with `picture` drawn centred on design point (cx, cy) at design scale 1,
// at the picture's flat points on a grid of `step` pixels, skipping those inside `hidden` (a
// picture drawn over it: x0, y0, x1, y1 in the picture's pixels). The window is the 768 x 1024
// design space at `scale` pixels per point.
void compare(const vx::Image& window, float scale, const vx::Image& picture, float cx, float cy, int step,
             const std::vector<int>& hidden, Samples& out) {
    for (int py = step / 2; py < picture.height; py += step)
        for (int px = step / 2; px < picture.width; px += step) {
            if (!hidden.empty() && px >= hidden[0] && px <= hidden[2] && py >= hidden[1] && py <= hidden[3])
                continue;
            if (!flatAround(picture, px, py, 4)) continue;
            const float designX = cx - picture.width / 2.f + px, designY = cy + picture.height / 2.f - py;
            const int wx = int(std::lround(designX * scale)), wy = int(std::lround((1024 - designY) * scale));
            if (wx < 0 || wy < 0 || wx >= window.width || wy >= window.height) continue;
            const uint8_t* want = at(picture, px, py);
            const uint8_t* got = at(window, wx, wy);
            ++out.compared;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(want[c]) - int(got[c])) > 12) {
                    char text[160];
                    std::snprintf(text, sizeof text, "design (%.0f, %.0f): window %d,%d,%d, picture %d,%d,%d",
                                  designX, designY, got[0], got[1], got[2], want[0], want[1], want[2]);
                    out.wrong.push_back(text);
                    break;
                }
        }
}

TEST(DebPackage, InstallsAndStartsFromTheUnpackedRootAndPassesTheChecks) {
    for (const char* tool :
         {"cmake", "cpack", "dpkg", "dpkg-deb", "xvfb-run", "lintian", "desktop-file-validate"})
        if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";

    // The package preset's settings, in a tree of its own inside this build tree.
    RunResult configure = runIn(kSource, {"cmake", "--preset", "package", "-B", kTree});
    ASSERT_EQ(configure.exitCode, 0) << lastLines(configure);
    RunResult build = runProgram("cmake", {"--build", kTree, "-j", buildJobs()});
    ASSERT_EQ(build.exitCode, 0) << lastLines(build);
    for (const auto& entry : fs::directory_iterator(kTree))
        if (entry.path().extension() == ".deb") fs::remove(entry.path());
    RunResult pack = runProgram("cpack", {"--config", kTree + "/CPackConfig.cmake", "-B", kTree});
    ASSERT_EQ(pack.exitCode, 0) << lastLines(pack);
    std::string deb;
    for (const auto& entry : fs::directory_iterator(kTree))
        if (entry.path().extension() == ".deb") deb = entry.path().string();
    ASSERT_FALSE(deb.empty()) << lastLines(pack);
    EXPECT_TRUE(fs::path(deb).filename().string().starts_with("vexorial_")) << deb;

    RunResult fields = runProgram("dpkg-deb", {"-f", deb, "Section", "Depends", "Description"});
    EXPECT_NE(fields.out.find("Section: games"), std::string::npos) << fields.out;
    // shlibdeps named the libraries the game links.
    for (const char* lib :
         {"libsdl2-2.0-0", "libsndfile1", "libfaad2", "libsamplerate0", "libgles2", "libc6"})
        EXPECT_NE(fields.out.find(lib), std::string::npos) << lib << " missing from " << fields.out;
    // The game decodes its sounds without FFmpeg.
    EXPECT_EQ(fields.out.find("libav"), std::string::npos) << fields.out;
    // What the libraries it links load, which dpkg-shlibdeps cannot see: Mesa's EGL and GL drivers
    // (a bare machine has none, and no window or headless GL without them), and the label font.
    for (const char* dependency : {"libegl-mesa0", "libgl1-mesa-dri", "fonts-dejavu-core"})
        EXPECT_NE(fields.out.find(dependency), std::string::npos)
            << dependency << " missing from " << fields.out;

    vxtest::TempDir dir;
    const std::string usr = dir.file("root/usr");
    RunResult unpack = runProgram("dpkg", {"-x", deb, dir.file("root")});
    ASSERT_EQ(unpack.exitCode, 0) << lastLines(unpack);
    ASSERT_TRUE(fs::exists(usr + "/games/vexorial"));
    for (const char* file :
         {"share/applications/vexorial.desktop", "share/icons/hicolor/48x48/apps/vexorial.png",
          "share/icons/hicolor/512x512/apps/vexorial.png", "share/man/man6/vexorial.6.gz",
          "share/doc/vexorial/copyright", "share/doc/vexorial/changelog.gz"})
        EXPECT_TRUE(fs::exists(usr + "/" + file)) << file;
    // The label font keeps the game's name as a link to fonts-dejavu-core's file, which the
    // package depends on: put here as that package would, since dpkg -x unpacks this one alone.
    const std::string font = usr + "/share/vexorial/angrybirdsregular.ttf";
    ASSERT_TRUE(fs::is_symlink(font));
    EXPECT_EQ(fs::read_symlink(font).string(), "../fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_FALSE(fs::exists(usr + "/share/vexorial/angrybirdsregular-LICENCE.txt"));
    fs::create_directories(usr + "/share/fonts/truetype/dejavu");
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                  usr + "/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

    {
        // Nothing of the build tree's pack can stand in for the installed one.
        MovedAway buildPack(kTree + "/assets/pack");
        ASSERT_TRUE(buildPack.moved());
        fs::create_directories(dir.file("elsewhere"));
        dir.write("elsewhere/splash.txt", "wait 0.5\nscreenshot splash.png\nframes 2\n");
        RunResult game = runIn(dir.file("elsewhere"),
                               {"xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", usr + "/games/vexorial",
                                "--script", "splash.txt", "--data", dir.file("data"), "--size", "576x768"},
                               {"SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(game.exitCode, 0) << lastLines(game);
        EXPECT_NE(game.err.find("Scene: SplashActivity"), std::string::npos) << game.err;
        EXPECT_EQ(game.err.find("FileSystem: "), std::string::npos) << game.err;

        dir.write("elsewhere/dump.txt", "frames 1\ndump\n");
        RunResult driver = runIn(dir.file("elsewhere"),
                                 {usr + "/games/vexorial-headless", "--no-gl", "--script", "dump.txt"});
        ASSERT_EQ(driver.exitCode, 0) << lastLines(driver);
        EXPECT_FALSE(driver.logged("FileSystem: ")) << driver.out;
    }

    vx::Image shot, splash, play;
    ASSERT_TRUE(load(dir.file("elsewhere/splash.png"), shot));
    ASSERT_EQ(shot.width, 576);
    ASSERT_EQ(shot.height, 768);
    ASSERT_TRUE(load(usr + "/share/vexorial/splash_veltrano_portarit.png", splash));
    ASSERT_TRUE(load(usr + "/share/vexorial/play_portrait.png", play));
    // The splash covers the design space; the play picture lies over it at (398, 177).
    Samples samples;
    const int playLeft = 398 - play.width / 2, playTop = 1024 - 177 - play.height / 2;
    compare(shot, 0.75f, splash, 384, 512, 24,
            {playLeft - 8, playTop - 8, playLeft + play.width + 8, playTop + play.height + 8}, samples);
    const int splashSamples = samples.compared;
    compare(shot, 0.75f, play, 398, 177, 6, {}, samples);
    EXPECT_GE(splashSamples, 200);
    EXPECT_GE(samples.compared - splashSamples, 20);
    EXPECT_TRUE(samples.wrong.empty()) << samples.wrong.size() << " of " << samples.compared
                                       << " points differ, e.g. " << samples.wrong.front();

    RunResult desktop = runProgram("desktop-file-validate", {usr + "/share/applications/vexorial.desktop"});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
    EXPECT_EQ(desktop.out + desktop.err, "");
    if (onPath("appstreamcli")) {
        RunResult meta =
            runProgram("appstreamcli",
                       {"validate", "--no-net", usr + "/share/metainfo/com.veltrano.vexorial.metainfo.xml"});
        EXPECT_EQ(meta.exitCode, 0) << meta.out << meta.err;
    }
    RunResult lint = runProgram("lintian", {"--fail-on", "error", deb});
    EXPECT_EQ(lint.exitCode, 0) << lint.out << lint.err;
}

}  // namespace
