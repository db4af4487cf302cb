// The whole game through the headless driver, played as a child plays it: the splash, the home
// screen, a girl, all eleven salon treatments, next, an item of every wardrobe category (paging the
// shelf and a column), the completion, the level button back to the girl selection, another girl
// and the salon again. The script is built from readable steps (the way to the girl selection and
// the salon are the salon playthrough's) and also written to <build>/tests/e2e/whole_game.script,
// so it can be replayed by hand:
//   vexorial-headless --script build/tests/e2e/whole_game.script
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "Playthroughs.h"
#include "engine/platform/Image.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

const Json* findNamed(const Json& node, const std::string& name) {
    return findNode(node, "name", Json(name));
}

size_t distinctColours(const std::string& path) {
    vx::Image image;
    if (!vx::loadImageFile(path, image)) return 0;
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)
        colours.insert(uint32_t(image.rgba[i]) << 16 | uint32_t(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    return colours.size();
}

TEST(WholeGame, AChildPlaysEverythingOnceAndComesBackToTheSalon) {
    vxtest::TempDir shots;
    const bool gl = glAvailable();
    const TouchScript script = wholeGamePlay(gl ? shots.path() : "");
    {
        std::ofstream keep(std::string(VX_BINARY_DIR) + "/tests/e2e/whole_game.script");
        keep << wholeGamePlay("").text();
    }
    RunResult r =
        runDriver(script.text(), gl ? std::vector<std::string>{} : std::vector<std::string>{"--no-gl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    EXPECT_EQ(r.scenes(),
              (std::vector<std::string>{"SplashActivity", "HomeScreen", "playgame", "makeovertheam",
                                        "Dressup", "playgame", "makeovertheam"}));
    // Every asset the game asked for was there (a fresh data folder has no settings file yet).
    for (const Json& e : r.events("log")) {
        const std::string text = e.value("text", "");
        EXPECT_FALSE(text.starts_with("FileSystem: \"") && text.ends_with("\" not found")) << text;
        EXPECT_EQ(text.find("AudioEngine: sound file"), std::string::npos) << text;
        EXPECT_EQ(text.find("cannot make"), std::string::npos) << text;
    }

    const std::vector<Json> dumps = r.dumps();
    ASSERT_EQ(dumps.size(), size_t(kSalonDumps) + 2);
    // The salon is complete: its next button pulses beside the completion burst.
    const Json& salon = dumps[kSalonComplete]["scene"];
    const Json* next = findNamed(salon, "nextButton");
    ASSERT_NE(next, nullptr);
    EXPECT_GE((*next)["actions"].get<int>(), 1);
    EXPECT_NE(findNamed(salon, "phaseBurst"), nullptr);

    // The wardrobe is complete too, and the girl wears what was chosen.
    const Json& w = dumps[kSalonDumps]["scene"];
    ASSERT_NE(findClass(w, "Dressup"), nullptr);
    const Json* level = findNamed(w, "levelButton");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ((*level)["actions"], 1);
    EXPECT_NE(findNamed(w, "phaseBurst"), nullptr);
    struct Worn {
        const char* field;
        const char* image;
        bool shown;
    };
    const Worn worn[] = {
        {"dressImage", "Dress_ipad (3).png", true},
        {"topImage", "Top (3).png", false},
        {"bottomImage", "dressup (4).png", false},
        {"earringsImage", "ear_ring (2).png", true},
        {"glovesImage", "hand_glover (2).png", true},
        {"hairBandImage", "Hair_Band (3).png", true},
        {"braceletImage", "character_bresleat_ (3).png", true},
        {"hairImage", "hair (3).png", true},
        {"necklaceImage", "Nackless (2).png", true},
        {"handbagImage", "Hand_bagg_3.png", true},
        {"shoesImage", "Shoes (2).png", true},
        {"socksImage", "Soks (9).png", true},
    };
    for (const Worn& x : worn) {
        SCOPED_TRACE(x.field);
        const Json* n = findNamed(w, x.field);
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE((*n)["image"].get<std::string>().ends_with(x.image)) << (*n)["image"];
        EXPECT_EQ((*n)["visible"], x.shown);
    }
    const Json& globals = dumps[kSalonDumps]["globals"];
    EXPECT_EQ(globals["counttop"], 3);
    EXPECT_EQ(globals["countsoka"], 9);
    EXPECT_EQ(globals["countdress"], 3);
    EXPECT_EQ(globals["checkgirl1"], 2);

    // Back in a fresh salon with the second girl.
    EXPECT_EQ(dumps[kSalonDumps + 1]["globals"]["checkgirl1"], 4);
    EXPECT_NE(findClass(dumps[kSalonDumps + 1]["scene"], "makeovertheam"), nullptr);

    if (gl) {
        for (const char* shot : {"complete.png", "wardrobe_start.png", "wardrobe_shelf2.png",
                                 "wardrobe_shelf3.png", "wardrobe_dressed.png"})
            EXPECT_GT(distinctColours(shots.file(shot)), 8u) << shot;
    }
}

}  // namespace
