// Both programs' command-line conventions: --version from packaging/changelog, --help naming the
// program, --name=value beside --name value, and an exit status other than 0 when a screenshot or
// dump file the script asked for could not be written (the rest of the script still runs).
#include <gtest/gtest.h>

#include <fstream>

#include "DriverRun.h"
#include "support/TempDir.h"

using namespace vxe2e;

namespace {

// "0.1.0" from the changelog's first line, "vexorial (0.1.0) unstable; urgency=medium".
std::string changelogVersion() {
    // A changelog that cannot be opened leaves `head` empty, so neither bracket is found and the
    // result is "", which the version test refuses before it compares anything.
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/packaging/changelog");
    std::string head;
    std::getline(in, head);
    const size_t open = head.find('('), close = head.find(')');
    // For "vexorial (0.1.0) unstable" the brackets are at 9 and 15, so five characters are taken
    // from 10: "0.1.0".
    return open == std::string::npos || close == std::string::npos ? ""
                                                                   : head.substr(open + 1, close - open - 1);
}

// `name` is what the program must call itself in its output, `exe` is what gets run.
struct Program {
    std::string name, exe;
};

// The desktop game joins the list only when its path is not empty, so without it the loop still
// checks the headless driver.
std::vector<Program> programs() {
    std::vector<Program> all{{"vexorial-headless", headlessExe()}};
    if (!desktopExe().empty()) all.push_back({"vexorial", desktopExe()});
    return all;
}

TEST(CommandLine, VersionAndHelpNameTheProgram) {
    const std::string version = changelogVersion();
    ASSERT_FALSE(version.empty());
    for (const Program& p : programs()) {
        SCOPED_TRACE(p.name);
        RunResult v = runProgram(p.exe, {"--version"});
        EXPECT_EQ(v.exitCode, 0) << v.err;
        // The whole of stdout is compared, so one extra line printed beside the version fails
        // here.
        EXPECT_EQ(v.out, p.name + " " + version + "\n");
        RunResult h = runProgram(p.exe, {"--help"});
        EXPECT_EQ(h.exitCode, 0) << h.err;
        EXPECT_TRUE(h.out.starts_with("usage: " + p.name + " [")) << h.out;
        EXPECT_NE(h.out.find("--version"), std::string::npos) << h.out;
    }
}

TEST(CommandLine, ValueAfterAnEqualsSignIsTheSameAsTheNextArgument) {
    const char* script = "frames 3\ntap 100 900\nframes 2\ndump\n";
    RunResult spaced = runDriver(script, {"--no-gl", "--seed", "7", "--size", "432x576"});
    RunResult joined = runDriver(script, {"--no-gl", "--seed=7", "--size=432x576"});
    ASSERT_EQ(spaced.exitCode, 0) << spaced.err;
    ASSERT_EQ(joined.exitCode, 0) << joined.err;
    // Both runs get the same script, seed and size, so the spelling of the options is the only
    // difference that could show in the output.
    EXPECT_EQ(spaced.out, joined.out);

    // `says` is the message after the program's name; the loop puts "vexorial-headless: " in front
    // before it searches stderr.
    struct Refused {
        std::vector<std::string> args;
        const char* says;
    };
    // A bad option is exit 2, apart from the 1 of a file that could not be written. The last row
    // shows that a longer name is not taken for `--size`, and that the message leaves out the
    // value.
    const Refused refused[] = {
        {{"--size="}, "--size wants WxH, e.g. 768x1024, not \"\""},
        {{"--seed=-1"}, "--seed wants a whole number, not \"-1\""},
        {{"--no-gl=yes"}, "--no-gl takes no value, not \"yes\""},
        {{"--sizes=1x1"}, "unknown option \"--sizes\""},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.args[0]);
        RunResult r = runProgram(headlessExe(), c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(std::string("vexorial-headless: ") + c.says), std::string::npos) << r.err;
    }
    // This option is tried on the desktop game; 0 is the first value below its range of 1 to 100.
    if (!desktopExe().empty()) {
        RunResult r = runProgram(desktopExe(), {"--scale-banner=0"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("vexorial: --scale-banner wants a percentage from 1 to 100, not \"0\""),
                  std::string::npos)
            << r.err;
    }
}

TEST(CommandLine, AFileThatCannotBeWrittenIsExitOneAndTheScriptRunsOn) {
    // Under a plain file: no folder can be made there, not even by root.
    vxtest::TempDir dir;
    dir.write("plain", "");
    const std::string state = dir.file("plain/state.json"), shot = dir.file("plain/shot.png");
    // The second dump names no file and comes back in the driver's output, so the one dump counted
    // below proves that the script went on after the failed one.
    RunResult dump = runDriver("frames 1\ndump " + state + "\nframes 1\ndump\n", {"--no-gl"});
    EXPECT_EQ(dump.exitCode, 1) << dump.err;
    EXPECT_TRUE(dump.logged("dump: cannot write " + state)) << dump.out;
    EXPECT_EQ(dump.dumps().size(), 1u);
    // With the null renderer a screenshot is skipped by design (no frame to read): still 0.
    RunResult skipped = runDriver("frames 1\nscreenshot " + shot + "\n", {"--no-gl"});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;

    if (glAvailable()) {
        RunResult r = runDriver("frames 1\nscreenshot " + shot + "\nframes 1\ndump\n");
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_TRUE(r.logged("screenshot: cannot write " + shot)) << r.out;
        EXPECT_EQ(r.dumps().size(), 1u);
    }
    // xvfb-run hands back the game's own exit status, so the 1 checked below comes from the game.
    if (!desktopExe().empty() && onPath("xvfb-run")) {
        // The frames after the screenshot give it a frame to be taken from before the script ends.
        dir.write("shot.txt", "wait 0.3\nscreenshot " + shot + "\nframes 2\n");
        RunResult r = runProgram("xvfb-run",
                                 {"-a", "-s", "-screen 0 1024x1024x24", desktopExe(), "--script",
                                  dir.file("shot.txt"), "--data", dir.file("data")},
                                 {"SDL_AUDIODRIVER=dummy"});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("Screenshot: could not save " + shot), std::string::npos) << r.err;
        // The closing line shows that the game still shut its window in the normal way after the
        // failed write.
        EXPECT_NE(r.err.find("Window: closed"), std::string::npos) << r.err;
    }
}

}  // namespace
