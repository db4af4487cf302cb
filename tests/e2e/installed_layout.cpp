// Where an installed program finds its art: <prefix>/share/vexorial beside <prefix>/bin, wherever
// the prefix lies; a folder given with --assets still comes first, and a file the installed pack
// lacks still comes from the build tree. The driver is copied into a fake prefix and run from there.
#include <gtest/gtest.h>

#include <filesystem>

#include "DriverRun.h"
#include "engine/platform/Image.h"
#include "hosts/common/HostPaths.h"
#include "support/TempDir.h"

using namespace vxe2e;
namespace fs = std::filesystem;

namespace {

void writePicture(const std::string& path, int size) {
    vx::Image image;
    image.width = image.height = size;
    image.rgba.assign(size_t(size) * size * 4, 200);
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(vx::savePng(image, path)) << path;
}

std::vector<float> sizeOf(const RunResult& r, const std::string& node) {
    const std::vector<Json> dumps = r.dumps();
    if (dumps.empty()) return {};
    const Json* n = findNode(dumps.back()["scene"], "name", node);
    return n ? (*n)["size"].get<std::vector<float>>() : std::vector<float>{};
}

TEST(InstalledLayout, TheProgramFindsThePackBesideItThenTheOverlayAndTheBuildTreeAroundIt) {
    vxtest::TempDir dir;
    const std::string prefix = dir.file("prefix");
    fs::create_directories(prefix + "/games");
    const std::string program = prefix + "/games/vexorial-headless";
    fs::copy_file(headlessExe(), program);
    // The installed pack holds only a 4 x 4 splash picture; the overlay an 8 x 8 one.
    writePicture(prefix + "/share/vexorial/splash_veltrano_portarit.png", 4);
    writePicture(dir.file("overlay/splash_veltrano_portarit.png"), 8);

    struct Case {
        const char* what;
        bool installed;
        bool overlay;
        std::vector<float> splash;
    };
    const Case cases[] = {
        {"installed pack", true, false, {4, 4}},
        {"--assets before the installed pack", true, true, {8, 8}},
        {"no installed pack: the build tree's", false, false, {768, 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.installed) fs::rename(prefix + "/share", prefix + "/share.away");
        std::vector<std::string> args{"--no-gl"};
        if (c.overlay) args.insert(args.end(), {"--assets", dir.file("overlay")});
        dir.write("script.txt", "frames 1\ndump\n");
        args.insert(args.end(), {"--script", dir.file("script.txt")});
        RunResult r = runProgram(program, args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(sizeOf(r, "splashImage"), c.splash);
        // The installed pack lacks the play picture: the build tree's pack still serves it.
        EXPECT_EQ(sizeOf(r, "playImage"), (std::vector<float>{240, 100}));
        EXPECT_FALSE(r.logged("FileSystem: ")) << r.out;
        if (!c.installed) fs::rename(prefix + "/share.away", prefix + "/share");
    }
}

TEST(InstalledLayout, InstalledPackDirIsShareVexorialBesideTheProgramsFolderWhenItExists) {
    vxtest::TempDir dir;
    fs::create_directories(dir.file("usr/share/vexorial"));
    fs::create_directories(dir.file("opt/bin"));
    using vx::host::HostPaths;
    EXPECT_EQ(HostPaths::installedPackDir(dir.file("usr/games/vexorial")), dir.file("usr/share/vexorial"));
    EXPECT_EQ(HostPaths::installedPackDir(dir.file("usr/bin/vexorial")), dir.file("usr/share/vexorial"));
    EXPECT_EQ(HostPaths::installedPackDir(dir.file("opt/bin/vexorial")), "");
    EXPECT_EQ(HostPaths::installedPackDir(""), "");
}

}  // namespace
