// The camera, through the headless driver: drawn over the wardrobe and the finished salon and over
// nothing else, clear of every touch target of the scene, a tap that leaves the scene as it was,
// the photo it writes in the data folder (the girl alone at twice the design size), and a photo
// that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "PhotoCheck.h"
#include "SalonPlay.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

const Pt kCamera = {90, 500};
const Pt kSalonNext = {80, 720};

struct Box {
    float x, y, w, h;
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

Box boxOf(const Json& node) {
    const Json& w = node["world"];
    return {w[0].get<float>(), w[1].get<float>(), w[2].get<float>(), w[3].get<float>()};
}

// What a finger can touch in a scene's dump: menu items, the strip's and column's arrows, the
// salon's tools and its plate slices' grab zones, wherever they lie in the window.
void collectTargets(const Json& node, bool shown, std::vector<std::pair<std::string, Box>>& out) {
    shown = shown && node.value("visible", false);
    const std::string type = node.value("type", ""), name = node.value("name", "");
    const bool target = type.starts_with("MenuItem") || name.ends_with("Arrow") || name.starts_with("Tool") ||
                        name.starts_with("sliceGrabs");
    const Box b = boxOf(node);
    if (shown && target && b.overlaps({0, 0, 768, 1024})) out.push_back({name + " (" + type + ")", b});
    for (const Json& child : node["children"]) collectTargets(child, shown, out);
}

bool cameraShown(const Json& overlay) {
    const Json* camera = findNode(overlay, "name", "camera");
    return camera && (*camera)["visible"].get<bool>();
}

// Into anna's wardrobe through the salon's next button.
void toWardrobe(TouchScript& s) {
    toGirlSelection(s);
    s.tap({600, 680}).frames(1).wait(2.3f);
    s.tap(kSalonNext).wait(1.2f);
}

// The camera is an overlay: shown over the wardrobe and over the salon once its eleven steps are
// done, nowhere else, never in a scene's tree, at least 96 x 96, and clear of every target.
TEST(Camera, ShowsOnlyWhereThereIsALookAndClearOfEveryTarget) {
    TouchScript before;
    toGirlSelection(before);
    before.line("overlay").tap({600, 680}).frames(1).wait(2.3f).line("overlay");
    const RunResult early = runDriver(before.text(), {"--no-gl"});
    ASSERT_EQ(early.exitCode, 0) << early.err;
    std::vector<Json> hidden;
    for (const Json& line : early.lines)
        if (line.contains("overlay")) hidden.push_back(line["overlay"]);
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_FALSE(cameraShown(hidden[0])) << "over the girl selection";
    EXPECT_FALSE(cameraShown(hidden[1])) << "over the salon before its steps are done";

    TouchScript s;
    toGirlSelection(s);
    playSalon(s);
    s.line("overlay").dump();
    s.tap(kSalonNext).wait(1.2f).line("overlay").dump();
    const RunResult r = runDriver(s.text(), {"--no-gl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<Json> overlays;
    for (const Json& line : r.lines)
        if (line.contains("overlay")) overlays.push_back(line["overlay"]);
    const std::vector<Json> dumps = r.dumps();
    ASSERT_EQ(overlays.size(), 2u);
    ASSERT_GE(dumps.size(), 2u);

    struct Shown {
        const char* scene;
        const Json& overlay;
        const Json& dump;
    };
    for (const Shown& c : {Shown{"makeovertheam", overlays[0], dumps[dumps.size() - 2]},
                           Shown{"Dressup", overlays[1], dumps.back()}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_NE(findClass(c.dump["scene"], c.scene), nullptr);
        EXPECT_TRUE(cameraShown(c.overlay));
        EXPECT_EQ(findNode(c.dump["scene"], "name", "camera"), nullptr)
            << "the camera is in the scene's tree";
        const Json* button = findNode(c.overlay, "name", "cameraButton");
        ASSERT_NE(button, nullptr);
        const Box camera = boxOf(*button);
        EXPECT_GE(camera.w, 96);
        EXPECT_GE(camera.h, 96);
        EXPECT_TRUE(Box({0, 0, 768, 1024}).overlaps(camera));
        std::vector<std::pair<std::string, Box>> targets;
        collectTargets(c.dump["scene"], true, targets);
        EXPECT_GT(targets.size(), 5u);
        for (const auto& [name, box] : targets)
            EXPECT_FALSE(camera.overlaps(box))
                << name << " at " << box.x << ", " << box.y << " " << box.w << " x " << box.h;
    }
}

// A tap on the camera takes nothing from the scene and gives it nothing: the same play with a
// frame in place of the tap dumps the same scene, globals and settings.
TEST(Camera, ATapOnItLeavesTheSceneAsItWas) {
    auto play = [](bool photo) {
        TouchScript s;
        toWardrobe(s);
        if (photo)
            s.tap(kCamera);
        else
            s.frames(1);
        s.wait(0.5f).dump();
        return runDriver(s.text(), {"--no-gl"});
    };
    const RunResult with = play(true), without = play(false);
    ASSERT_EQ(with.exitCode, 0) << with.err;
    ASSERT_EQ(without.exitCode, 0) << without.err;
    ASSERT_EQ(with.dumps().size(), 1u);
    ASSERT_EQ(without.dumps().size(), 1u);
    for (const char* part : {"scene", "globals", "kv"})
        EXPECT_EQ(with.dumps()[0][part], without.dumps()[0][part]) << part;
    EXPECT_TRUE(with.logged("Camera: the photo was kept: Vexorial-look.png in the data directory"));
    EXPECT_FALSE(without.logged("Camera:"));
}

// Anna in the wardrobe: the photo is written in the data folder (its file event names it), is
// twice the design size, and shows her skin and clothes but nothing of the wardrobe.
TEST(Camera, TheWardrobesPhotoShowsTheGirlAloneAtTwiceTheDesignSize) {
    if (!glAvailable()) GTEST_SKIP() << "no GL here: the photo would be blank";
    vxtest::TempDir dir;
    TouchScript s;
    toWardrobe(s);
    s.line("screenshot " + dir.file("wardrobe.png")).tap(kCamera).wait(0.5f);
    const RunResult r = runDriver(s.text(), {"--data", dir.file("data")});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    std::vector<std::string> files;
    for (const Json& e : r.events("file")) files.push_back(e["path"]);
    EXPECT_EQ(files, std::vector<std::string>{"Vexorial-look.png"});
    bool shutter = false;
    for (const Json& e : r.events("audio"))
        shutter = shutter || (e["op"] == "playEffect" && e["file"] == "Camera_Shutter.mp3");
    EXPECT_TRUE(shutter);
    expectPhotoOf(readImage(dir.file("data/Vexorial-look.png")), readImage(dir.file("wardrobe.png")),
                  kWardrobeGirl, kWardrobeScene);
}

// The salon done: her face, hair and towel, without the salon's panel, strip and buttons.
TEST(Camera, TheFinishedSalonsPhotoShowsHerWithoutTheSalon) {
    if (!glAvailable()) GTEST_SKIP() << "no GL here: the photo would be blank";
    vxtest::TempDir dir;
    TouchScript s;
    toGirlSelection(s);
    playSalon(s);
    s.wait(1.5f);  // the completion's particle has played out
    s.line("screenshot " + dir.file("salon.png")).tap(kCamera).wait(0.5f);
    // A small window: every frame of the playthrough is drawn, the photo keeps its own size.
    const RunResult r = runDriver(s.text(), {"--data", dir.file("data"), "--size", "384x512"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    expectPhotoOf(readImage(dir.file("data/Vexorial-look.png")), readImage(dir.file("salon.png")), kSalonGirl,
                  kSalonScene);
}

// A full data folder: the button shows its failure picture, the log says why, and neither the
// photo nor a part of it is left there. The next scene's camera starts afresh.
TEST(Camera, APhotoThatCannotBeWrittenSaysSoAndLeavesNoFile) {
    vxtest::SmallDisk disk(64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    disk.fill();
    TouchScript s;
    toWardrobe(s);
    s.tap(kCamera).wait(0.5f).line("overlay");
    s.tap({80, 850}).wait(1.5f);  // the level button: back to the girl selection
    s.tap({600, 680}).frames(1).wait(2.3f).tap(kSalonNext).wait(1.2f).line("overlay");
    const RunResult r = runDriver(s.text(), {"--no-gl", "--data", disk.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    std::vector<Json> overlays;
    for (const Json& line : r.lines)
        if (line.contains("overlay")) overlays.push_back(line["overlay"]);
    ASSERT_EQ(overlays.size(), 2u);
    const Json* failed = findNode(overlays[0], "name", "cameraFailed");
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE((*failed)["visible"].get<bool>());
    EXPECT_FALSE((*findNode(overlays[1], "name", "cameraFailed"))["visible"].get<bool>());
    EXPECT_TRUE(r.logged("Camera: the photo was not saved: No space left on device"));
    EXPECT_FALSE(r.logged("Camera: the photo was kept"));
    EXPECT_TRUE(r.events("file").empty());
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(disk.path()))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"filler"});
}

}  // namespace
