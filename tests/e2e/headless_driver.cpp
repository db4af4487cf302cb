// The headless driver's own contract: script errors, determinism, dump and stats shapes.
#include <gtest/gtest.h>

#include "DriverRun.h"

using namespace vxe2e;

namespace {

// One script that must be refused, with what stderr has to say about it. Two tests below loop over
// tables of these rows.
struct BadScript {
    const char* script;
    int line;
    // Looked for anywhere in stderr, so a row quotes just the part of the message that matters.
    const char* mentions;
};

TEST(HeadlessDriver, BadScriptStopsWithExitCodeTwoNamingTheLine) {
    const BadScript cases[] = {
        {"frames 1\njump 3 4\n", 2, "jump"},
        {"tap 100 x\n", 1, "\"x\""},
        {"# a comment\n\nwait soon\n", 3, "soon"},
        {"frames -2\n", 1, "-2"},
        {"down 1 2 3 4\n", 1, "too many"},
        {"drag 1 2 3 4\n", 1, "more arguments"},
        {"host LaunchRockets\n", 1, "LaunchRockets"},
        {"screenshot\n", 1, "file name"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.script);
        RunResult r = runDriver(c.script, {"--no-gl"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("line " + std::to_string(c.line) + ":"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // A script file is checked before the game starts: nothing ran.
        EXPECT_TRUE(r.lines.empty());
    }
}

// At 60 frames a second 3600 s is 216000 frames, so both limits are the same hour, and 216001 is
// the smallest count refused.
TEST(HeadlessDriver, CountsAndDurationsBeyondAnHourAreRefusedNamingTheLine) {
    // Once these ran no frame at all (a negative frame count) or kept the driver busy for days.
    const BadScript cases[] = {
        {"frames 1\nwait 1e30\n", 2, "\"1e30\" is more than 3600 s"},
        {"wait 1e9\n", 1, "more than 3600 s"},
        {"drag 1 2 3 4 7039476560268304154\n", 1, "more than 3600 s"},
        {"frames 216001\n", 1, "more than 216000"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.script);
        RunResult r = runDriver(c.script, {"--no-gl"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("line " + std::to_string(c.line) + ":"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_TRUE(r.lines.empty());
    }
    RunResult piped = runDriverOnStdin("frames 1\ndump\nwait 1e30\ndump\n", {"--no-gl"});
    EXPECT_EQ(piped.exitCode, 2);
    EXPECT_NE(piped.err.find("stdin line 3: time \"1e30\" is more than 3600 s"), std::string::npos)
        << piped.err;
    EXPECT_EQ(piped.dumps().size(), 1u);
}

TEST(HeadlessDriver, StandardInputRunsLineByLineUntilABadLine) {
    RunResult r = runDriverOnStdin("frames 1\ndump\nbogus 1\ndump\n", {"--no-gl"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("stdin line 3:"), std::string::npos) << r.err;
    EXPECT_EQ(r.dumps().size(), 1u);  // what came before the bad line ran
}

TEST(HeadlessDriver, MissingScriptFileIsExitCodeTwo) {
    // Runs the program directly, because runDriver takes the text of a script and here the path
    // itself has to be bad.
    RunResult r = runProgram(headlessExe(), {"--script", "/nonexistent/vexorial/script.txt"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("/nonexistent/vexorial/script.txt"), std::string::npos) << r.err;
}

TEST(HeadlessDriver, SameScriptAndSeedGiveTheSameOutput) {
    const char* script =
        "frames 3\n"
        "tap 100 900\n"
        "drag 100 100 600 300 0.2\n"
        "back\n"
        "wait 0.5\n"
        "stats\n"
        "dump\n";
    // No --no-gl here, and the seed is the same in both runs. Output is compared as raw text, so a
    // wall-clock time or an address printed by stats or dump would break this test.
    RunResult a = runDriver(script, {"--seed", "7"});
    RunResult b = runDriver(script, {"--seed", "7"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // Two empty outputs would compare equal and prove nothing.
    EXPECT_FALSE(a.out.empty());
    EXPECT_EQ(a.out, b.out);
}

TEST(HeadlessDriver, DumpAndStatsDescribeTheLastFrame) {
    RunResult r = runDriver("frames 4\nstats\ndump\noverlay\n", {"--no-gl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<Json> dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const Json& d = dumps[0];
    EXPECT_FALSE(d.contains("overlay"));  // the overlay has a line of its own
    const Json& overlay = r.lines.back();
    EXPECT_EQ(overlay["frame"], 4);
    const Json* camera = findNode(overlay["overlay"], "name", "camera");  // hidden over the splash
    ASSERT_NE(camera, nullptr) << overlay.dump();
    EXPECT_FALSE((*camera)["visible"].get<bool>());
    EXPECT_TRUE(overlay["hint"].is_null());  // runDriver: --hints off
    EXPECT_EQ(d["frame"], 4);
    EXPECT_DOUBLE_EQ(d["time"].get<double>(), 4.0 / 60.0);
    for (const char* key : {"globals", "kv", "audio"}) EXPECT_TRUE(d[key].is_object()) << key;
    for (const char* key : {"musicVolume", "effectsVolume", "music", "effects"})
        EXPECT_TRUE(d["audio"].contains(key)) << key;

    const Json& scene = d["scene"];
    ASSERT_TRUE(scene.is_object());
    EXPECT_EQ(scene["type"], "Scene");
    EXPECT_TRUE(scene["class"].is_null());
    for (const char* key :
         {"type",    "class", "name",    "tag",   "z",     "pos",     "anchor",  "size", "scale", "rotation",
          "opacity", "color", "visible", "flipX", "image", "enabled", "actions", "box",  "world", "children"})
        EXPECT_TRUE(scene.contains(key)) << key;

    const Json* stats = nullptr;
    for (const Json& j : r.lines)
        if (j.contains("drawCalls")) stats = &j;
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ((*stats)["frame"], 4);
    EXPECT_GT((*stats)["nodes"].get<int>(), 1);
    EXPECT_GT((*stats)["quads"].get<int>(), 0);
    EXPECT_GT((*stats)["textureBytes"].get<long>(), 0);
    // GL textures alive and atlas pages: none with the null renderer.
    EXPECT_EQ((*stats)["textures"], 0);
    EXPECT_EQ((*stats)["atlasPages"], 0);
    EXPECT_EQ((*stats)["fill"], 0);  // nothing shaded
}

TEST(HeadlessDriver, StatsWithGlCountLiveTexturesAndAtlasPages) {
    if (!glAvailable()) GTEST_SKIP() << "no EGL here";
    RunResult r = runDriver("frames 1\nstats\nframes 3\nstats\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<const Json*> stats;
    for (const Json& j : r.lines)
        if (j.contains("drawCalls")) stats.push_back(&j);
    ASSERT_EQ(stats.size(), 2u);
    const Json& first = *stats[0];
    const Json& still = *stats[1];
    // The splash: its two pictures on pages of their own, the frame's own texture.
    EXPECT_EQ(first["atlasPages"], 2);
    EXPECT_EQ(first["textures"], 3);
    EXPECT_GT(first["drawCalls"].get<int>(), 0);
    // It covers the window with its picture, and its play picture over part of it.
    EXPECT_GT(first["fill"].get<double>(), 1.0);
    EXPECT_LT(first["fill"].get<double>(), 1.5);
    // Standing still, it is drawn no more (the picture is kept), and every frame is still counted.
    EXPECT_EQ(still["frame"], 4);
    EXPECT_EQ(still["drawCalls"], 0);
    EXPECT_EQ(still["fill"], 0);
    EXPECT_EQ(still["quads"], first["quads"]);
    EXPECT_EQ(still["atlasPages"], 2);
}

}  // namespace
