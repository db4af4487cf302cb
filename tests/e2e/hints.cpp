// The ghost hand through the headless driver: `--hints on|off`, the hand in the `overlay` line,
// and touches made while it shows reaching the game exactly as they do without it, the camera's
// included.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "SalonPlay.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

std::vector<Json> overlays(const RunResult& r) {
    std::vector<Json> out;
    for (const Json& j : r.lines)
        if (j.is_object() && j.contains("overlay")) out.push_back(j);
    return out;
}

// Everything the driver printed but its overlay lines.
std::vector<std::string> withoutOverlays(const RunResult& r) {
    std::vector<std::string> out;
    for (const Json& j : r.lines)
        if (!(j.is_object() && j.contains("overlay"))) out.push_back(j.dump());
    return out;
}

// From the splash through every scene, each time touching while the hand is showing (an `overlay`
// line right before each such touch, and one right after a finger came down).
std::string play() {
    std::string s =
        "frames 2\ntap 398 177\nframes 3\n"
        "wait 5.0\noverlay\ndown 384 350\noverlay\nframes 1\nup 384 350\n"  // home: play
        "wait 0.6\nwait 5.3\noverlay\ntap 600 680\nframes 1\n"              // girls: anna
        "wait 6.3\noverlay\ndrag 150 140 150 300 0.3\ndump\n"               // salon: foam on a spot
        "wait 4.3\noverlay\ndown 600 140\nframes 1\n";                      // the shower
    for (int i = 0; i < 30; ++i) s += std::string("move ") + (i % 2 ? "151" : "150") + " 300\nframes 1\n";
    s += "up 150 300\ndump\n"
         "wait 4.5\noverlay\ntap 700 300\nwait 0.3\ndump\n"   // page 2
         "wait 4.5\noverlay\ntap 80 720\nwait 1.0\n"          // next
         "wait 4.3\noverlay\ntap 690 610\nwait 0.5\ndump\n";  // the wardrobe: a top
    return s;
}

}  // namespace

TEST(Hints, TouchesWhileTheHandShowsReachTheGameAsWithoutIt) {
    const RunResult on = runDriver(play(), {"--no-gl", "--hints", "on"});
    const RunResult off = runDriver(play(), {"--no-gl", "--hints", "off"});
    ASSERT_EQ(on.exitCode, 0) << on.err;
    ASSERT_EQ(off.exitCode, 0) << off.err;
    EXPECT_EQ(on.scenes(), (std::vector<std::string>{"SplashActivity", "HomeScreen", "playgame",
                                                     "makeovertheam", "Dressup"}));
    EXPECT_EQ(withoutOverlays(on), withoutOverlays(off));
    EXPECT_EQ(on.err, off.err);

    // The hand was up each time a touch came, showing the step of the moment, and gone as the
    // finger came down.
    const std::vector<Json> seen = overlays(on);
    const char* const steps[] = {"playButton",        nullptr,     "girls",           "ToolShampoo",
                                 "ToolShampooShower", "nextArrow", "ToolConditioner", "wardrobe.tops"};
    ASSERT_EQ(seen.size(), std::size(steps));
    for (size_t i = 0; i < seen.size(); ++i) {
        const Json& hint = seen[i]["hint"];
        SCOPED_TRACE(hint.dump());
        if (!steps[i]) {
            EXPECT_EQ(hint["phase"], "hidden");
            continue;
        }
        EXPECT_NE(hint["phase"], "hidden");
        EXPECT_EQ(hint["step"], steps[i]);
    }
    for (const Json& o : overlays(off)) EXPECT_TRUE(o["hint"].is_null());
}

TEST(Hints, TheOverlayLineSaysWhatTheHandPointsAtAndWhereItIs) {
    const RunResult r = runDriver("frames 2\ntap 398 177\nframes 3\nwait 4.4\noverlay\nwait 0.3\noverlay\n",
                                  {"--no-gl", "--hints", "on"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<Json> seen = overlays(r);
    ASSERT_EQ(seen.size(), 2u);
    for (const Json& o : seen) {
        const Json& hint = o["hint"];
        EXPECT_EQ(hint["step"], "playButton");
        EXPECT_EQ(hint["kind"], "tap");
        EXPECT_EQ(hint["target"], "playButton");
        EXPECT_TRUE(hint["towards"].is_null());
        EXPECT_EQ(hint["at"], Json::array({384.0, 350.0}));
        EXPECT_EQ(hint["inRow"], 1);
        // The hand is a node of the overlay, not of the scene.
        ASSERT_TRUE(o["overlay"].is_object());
        EXPECT_NE(findNode(o["overlay"], "name", "hintHand"), nullptr);
    }
    EXPECT_NE(seen[0]["hint"]["phase"], seen[1]["hint"]["phase"]);
}

TEST(Hints, TheCommandLineTakesOnOrOff) {
    const RunResult bad = runDriver("frames 1\n", {"--hints", "maybe"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--hints wants on or off, not \"maybe\""), std::string::npos) << bad.err;
    // On by default (runDriver itself adds --hints off).
    vxtest::TempDir dir;
    dir.write("script.txt", "frames 2\ntap 398 177\nframes 300\noverlay\n");
    const RunResult plain = runProgram(headlessExe(), {"--no-gl", "--script", dir.file("script.txt")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const std::vector<Json> seen = overlays(plain);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["hint"]["step"], "playButton");
}

// The camera's button takes the touches that land on it from everything behind it, but not from
// the hand, which hears them first: a tap on it while the hand shows hides the hand at once and
// starts its wait from nothing, and the game plays (the photo included) as it does without the hand.
TEST(Hints, ACameraTapHidesTheHandAndStartsItsWaitAgain) {
    const Pt camera = {90, 500};  // LookCamera::kX, kY
    TouchScript s;
    toGirlSelection(s);
    s.tap({600, 680}).frames(1).wait(2.3f);  // anna's salon
    s.tap({80, 720}).wait(1.2f);             // its next button: the wardrobe, where the camera shows
    s.wait(4.3f).line("overlay");            // the hand shows
    s.down(camera).line("overlay").frames(1).up().frames(1).line("overlay");
    s.wait(3.9f).line("overlay");  // not yet: the wait began again at the tap
    s.wait(0.2f).line("overlay").dump();
    const RunResult on = runDriver(s.text(), {"--no-gl", "--hints", "on"});
    const RunResult off = runDriver(s.text(), {"--no-gl", "--hints", "off"});
    ASSERT_EQ(on.exitCode, 0) << on.err;
    ASSERT_EQ(off.exitCode, 0) << off.err;
    EXPECT_TRUE(on.logged("Camera: the photo was kept: Vexorial-look.png in the data directory"));
    EXPECT_EQ(withoutOverlays(on), withoutOverlays(off));
    EXPECT_EQ(on.err, off.err);

    const std::vector<Json> seen = overlays(on);
    ASSERT_EQ(seen.size(), 5u);
    const Json& before = seen[0]["hint"];
    EXPECT_NE(before["phase"], "hidden") << before.dump();
    EXPECT_EQ(before["step"], "wardrobe.tops");
    // Gone as the finger comes down on the button, and still gone once it lifts, waiting from then.
    for (size_t i : {1u, 2u, 3u}) {
        const Json& hint = seen[i]["hint"];
        SCOPED_TRACE(hint.dump());
        EXPECT_EQ(hint["phase"], "hidden");
    }
    EXPECT_LT(seen[2]["hint"]["idle"].get<double>(), 0.05);
    EXPECT_NEAR(seen[3]["hint"]["idle"].get<double>(), 3.9, 0.05);
    EXPECT_NE(seen[4]["hint"]["phase"], "hidden") << seen[4]["hint"].dump();
    EXPECT_EQ(seen[4]["hint"]["step"], "wardrobe.tops");
}
