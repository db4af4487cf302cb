// The salon playthrough and the whole-game script, run through the headless driver with
// `--no-gl --seed 1 --hints off`, print exactly what they printed when the fixtures were recorded:
// every scene, host, audio, log and file event and every dump, byte for byte. Refactors must not
// change a line. The ghost hand stays off: it is drawn over the game, not part of it (`dump` never
// shows it either way).
//
// A change that means to change the output (new art sizes, say) refreshes the fixtures with
//   scripts/refresh-golden
// in a commit that says why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "Playthroughs.h"

using namespace vxe2e;

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void compareWithFixture(const std::string& name, const TouchScript& play) {
    const std::string fixture = std::string(VX_FIXTURE_DIR) + "/golden/" + name + ".nogl.jsonl";
    const RunResult r = runDriver(play.text(), {"--no-gl", "--seed", "1", "--hints", "off"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");

    const char* update = std::getenv("VX_UPDATE_GOLDEN");
    if (update && *update) {
        std::ofstream(fixture, std::ios::binary) << r.out;
        std::printf("golden: wrote %s\n", fixture.c_str());
        return;
    }
    std::ifstream in(fixture, std::ios::binary);
    ASSERT_TRUE(in) << fixture << " is missing; record it with scripts/refresh-golden";
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == r.out) return;

    const std::vector<std::string> want = splitLines(expected.str()), got = splitLines(r.out);
    size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    ADD_FAILURE()
        << name << ": output differs from " << fixture << " first at line " << i + 1 << " (" << want.size()
        << " lines expected, " << got.size()
        << " printed)\n  expected: " << (i < want.size() ? want[i] : "<end>")
        << "\n  printed:  " << (i < got.size() ? got[i] : "<end>")
        << "\nIf the change is meant, refresh with scripts/refresh-golden and say why in the commit.";
}

TEST(GoldenOutput, SalonPlaythroughPrintsTheRecordedLines) {
    compareWithFixture("salon", salonPlay(""));
}

TEST(GoldenOutput, WholeGamePrintsTheRecordedLines) {
    compareWithFixture("whole_game", wholeGamePlay(""));
}

}  // namespace
