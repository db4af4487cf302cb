// What the browser build loads by scene rests on two things the native game tells: the files each
// scene opens (the driver's --files-by-scene, on the scene tour) and the touches that lead from one
// scene to the next (hosts/common/SceneExits, which the page's host holds while a scene's files
// come).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "DriverRun.h"
#include "Playthroughs.h"
#include "hosts/common/SceneExits.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

std::vector<std::string> names(const Json& paths) {
    std::vector<std::string> out;
    for (const Json& p : paths)
        out.push_back(std::filesystem::path(p.get<std::string>()).filename().string());
    return out;
}

bool has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

TEST(SceneFiles, EachSceneListsWhatItOpensFirstAndTheListingChangesNoOutput) {
    vxtest::TempDir dir;
    const std::string tour = sceneTour().text();
    // As the browser build lists them: with the hint hand, as the page plays.
    RunResult plain = runDriver(tour, {"--no-gl", "--hints", "on"});
    RunResult listed =
        runDriver(tour, {"--no-gl", "--hints", "on", "--files-by-scene", dir.file("scenes.json")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, plain.out) << "listing the files changes nothing the driver prints";

    const Json scenes = Json::parse(dir.read("scenes.json"))["scenes"];
    std::vector<std::string> order;
    std::set<std::string> seen;
    std::map<std::string, std::vector<std::string>> files, ahead;
    for (const Json& s : scenes) {
        const std::string scene = s["scene"];
        order.push_back(scene);
        files[scene] = names(s["files"]);
        ahead[scene] = names(s["ahead"]);
        for (const Json& p : s["files"]) {
            EXPECT_TRUE(std::filesystem::is_regular_file(p.get<std::string>())) << p;
            EXPECT_TRUE(seen.insert(p.get<std::string>()).second) << p << " is listed twice";
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"SplashActivity", "HomeScreen", "playgame", "makeovertheam",
                                               "Dressup"}));
    // Where a file is first opened; a scene built by a touch counts what that touch opened.
    EXPECT_TRUE(has(files["SplashActivity"], "play_portrait.png"));
    EXPECT_TRUE(has(files["HomeScreen"], "hint-hand.png")) << "the hint hand first shows on the home screen";
    EXPECT_TRUE(has(files["HomeScreen"], "bg.png"));
    EXPECT_TRUE(has(files["playgame"], "anna.png"));
    EXPECT_TRUE(has(files["makeovertheam"], "products-panel.png"));
    EXPECT_TRUE(has(files["Dressup"], "Side_Shelfnew.png"));
    EXPECT_TRUE(has(files["Dressup"], "Camera_Shutter.mp3")) << "the tour takes a photo";
    // Every girl came through the salon and the wardrobe.
    for (const char* body : {"Body-1.png", "Body-2.png", "Body-3.png", "Body-4.png"})
        EXPECT_TRUE(has(files["Dressup"], body)) << body;
    // Decoding ahead is not opening: the girl selection decodes the salon's pictures early, and
    // they stay the salon's; what was only asked for ahead is listed apart.
    EXPECT_FALSE(has(files["playgame"], "products-panel.png"));
    for (const auto& [scene, list] : ahead)
        for (const std::string& f : list)
            for (const auto& [other, opened] : files) EXPECT_FALSE(has(opened, f)) << f << " of " << scene;
}

TEST(SceneFiles, EveryExitIsANodeOfItsSceneAndThePlaysTouchesLandOnThem) {
    // Each scene as a child meets it, with a dump once it stands still, and the touch that leaves it.
    struct Step {
        const char* scene;
        Pt tap;
        float settle;
    };
    const Step steps[] = {
        {"SplashActivity", {398, 177}, 0.5f},
        {"HomeScreen", {384, 350}, 2.6f},
        {"playgame", {600, 680}, 2.6f},
        {"makeovertheam", {80, 720}, 1.5f},
    };
    TouchScript s;
    s.frames(2);
    for (const Step& step : steps) s.dump().tap(step.tap).wait(step.settle);
    s.dump();
    RunResult r = runDriver(s.text(), {"--no-gl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<Json> dumps = r.dumps();
    ASSERT_EQ(dumps.size(), std::size(steps) + 1);

    auto sceneOf = [](const Json& dump) {
        for (const Json& c : dump["scene"]["children"])
            if (c["class"].is_string()) return c["class"].get<std::string>();
        return std::string();
    };
    auto inside = [](const Json& node, Pt p) {
        const Json& w = node["world"];
        return p.x >= w[0].get<float>() && p.x <= w[0].get<float>() + w[2].get<float>() &&
               p.y >= w[1].get<float>() && p.y <= w[1].get<float>() + w[3].get<float>();
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].scene);
        ASSERT_EQ(sceneOf(dumps[i]), steps[i].scene);
        bool tapped = false;
        for (const auto* e = vx::host::SceneExits::begin(); e != vx::host::SceneExits::end(); ++e) {
            if (std::string(e->scene) != steps[i].scene) continue;
            const Json* node = findNode(dumps[i]["scene"], "name", e->node);
            ASSERT_NE(node, nullptr) << e->node << " is no node of " << e->scene;
            if (inside(*node, steps[i].tap)) {
                tapped = true;
                EXPECT_EQ(sceneOf(dumps[i + 1]), e->opens) << "the touch on " << e->node;
            }
        }
        EXPECT_TRUE(tapped) << "the play's touch lands on an exit";
    }
    // The exits name scenes in the order they come, each the next one's.
    std::vector<std::string> opened;
    for (const auto* e = vx::host::SceneExits::begin(); e != vx::host::SceneExits::end(); ++e)
        if (opened.empty() || opened.back() != e->opens) opened.push_back(e->opens);
    EXPECT_EQ(opened, (std::vector<std::string>{"HomeScreen", "playgame", "makeovertheam", "Dressup"}));
}
