// The script runner both hosts play scripts with: each command's timeline of steps and frames,
// the same whether a host runs frames back to back or one per pass of its own loop, and the
// errors of a bad line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/ScriptRunner.h"

using vx::host::ScriptHost;
using vx::host::ScriptRunner;

namespace {

// Writes down every step, with the script line it belongs to.
class Recorder : public ScriptHost {
  public:
    ScriptRunner* runner = nullptr;
    std::vector<std::string> steps;

    void touch(vx::TouchPhase phase, float x, float y, int id) override {
        const char* names[] = {"down", "move", "up", "cancel"};
        std::ostringstream s;
        s << names[int(phase)] << " " << x << " " << y;
        if (id) s << " #" << id;
        note(s.str());
    }
    void backKey() override { note("back"); }
    void background() override { note("background"); }
    void foreground() override { note("foreground"); }
    void hostCall(const std::string& method, const std::string& argument) override {
        note("host " + method + (argument.empty() ? "" : " " + argument));
    }
    void surface() override { note("surface"); }
    void dump(const std::string& file) override { note("dump" + (file.empty() ? "" : " " + file)); }
    void dumpOverlay(const std::string& file) override { note("overlay" + (file.empty() ? "" : " " + file)); }
    void screenshot(const std::string& file) override { note("screenshot " + file); }
    void stats() override { note("stats"); }
    void commandDone() override { steps.push_back("."); }

    void note(const std::string& step) {
        steps.push_back(step + " @" + std::to_string(runner->currentLine()));
    }
};

// Feeds the script, then runs it frames back to back (as the headless driver does).
std::vector<std::string> play(const std::string& script) {
    Recorder host;
    ScriptRunner runner(host, "test");
    host.runner = &runner;
    std::istringstream in(script);
    std::string error;
    for (std::string text; std::getline(in, text);) EXPECT_TRUE(runner.feed(text, error)) << error;
    runner.runAll([&] { host.steps.push_back("frame"); });
    EXPECT_TRUE(runner.idle());
    return host.steps;
}

using Steps = std::vector<std::string>;

TEST(ScriptRunner, EachCommandRunsItsStepsWithTheFramesBetween) {
    struct Case {
        const char* script;
        Steps steps;
    };
    const Case cases[] = {
        {"frames 2", {"frame", "frame", "."}},
        {"wait 0.05", {"frame", "frame", "frame", "."}},
        {"wait 0", {"."}},
        {"tap 10 20", {"down 10 20 @1", "frame", "up 10 20 @1", "."}},
        {"drag 0 0 30 60 0.05",
         {"down 0 0 @1", "frame", "move 10 20 @1", "frame", "move 20 40 @1", "frame", "move 30 60 @1",
          "up 30 60 @1", "."}},
        {"drag 5 6 30 60 0", {"down 5 6 @1", "up 30 60 @1", "."}},
        {"down 1 2 3\nmove 4 5 3\nup 6 7 3\ncancel 8 9",
         {"down 1 2 #3 @1", ".", "move 4 5 #3 @2", ".", "up 6 7 #3 @3", ".", "cancel 8 9 @4", "."}},
        {"back\nbackground\nforeground\nsurface",
         {"back @1", ".", "background @2", ".", "foreground @3", ".", "surface @4", "."}},
        {"host ScaleMyView 90\nhost saveShareCallback",
         {"host ScaleMyView 90 @1", ".", "host saveShareCallback @2", "."}},
        {"dump\ndump state.json\nscreenshot a b.png\nstats\noverlay\noverlay o.json",
         {"dump @1", ".", "dump state.json @2", ".", "screenshot a b.png @3", ".", "stats @4", ".",
          "overlay @5", ".", "overlay o.json @6", "."}},
        // Comments and blank lines run nothing but still count as lines.
        {"# start\n\ntap 1 2 # here\nframes 1", {"down 1 2 @3", "frame", "up 1 2 @3", ".", "frame", "."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(play(c.script), c.steps);
    }
}

TEST(ScriptRunner, AHostWithItsOwnFrameLoopSeesTheSameTimeline) {
    const std::string script = "tap 1 2\nwait 0.05\ndrag 0 0 20 0 0.0334\nstats\n";
    // One advance per pass of the host's loop, a frame after each that asks for one, as the
    // desktop window does; the runner is fed line by line while it runs.
    Recorder host;
    ScriptRunner runner(host, "loop");
    host.runner = &runner;
    std::istringstream in(script);
    std::string error;
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(text);
    ASSERT_TRUE(runner.feed(lines[0], error));
    size_t fed = 1;
    int passes = 0;
    for (;;) {
        const bool frameDue = runner.advance();
        if (fed < lines.size()) {
            ASSERT_TRUE(runner.feed(lines[fed++], error)) << error;
        }
        if (frameDue)
            host.steps.push_back("frame");
        else if (runner.idle() && fed == lines.size())
            break;
        ASSERT_LT(++passes, 100);
    }
    EXPECT_EQ(host.steps, play(script));
}

TEST(ScriptRunner, ABadLineQueuesNothingAndNamesItsSourceAndLine) {
    Recorder host;
    ScriptRunner runner(host, "stdin");
    host.runner = &runner;
    std::string error;
    EXPECT_TRUE(runner.feed("frames 1", error));
    EXPECT_TRUE(runner.feed("# only a comment", error));
    EXPECT_FALSE(runner.feed("  wait   forever  ", error));
    EXPECT_EQ(error, "stdin line 3: malformed number \"forever\": wait   forever");
    EXPECT_FALSE(runner.feed("drag 1 2 3 4 1e30", error));
    EXPECT_EQ(error, "stdin line 4: time \"1e30\" is more than 3600 s: drag 1 2 3 4 1e30");
    runner.runAll([&] { host.steps.push_back("frame"); });
    EXPECT_EQ(host.steps, (Steps{"frame", "."}));
    EXPECT_FALSE(runner.advance());
    EXPECT_TRUE(runner.idle());
}

}  // namespace
