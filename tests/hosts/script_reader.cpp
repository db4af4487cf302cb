// The script reader's ceilings: every count and duration it accepts is bounded, so a line can
// neither overflow a frame count (wait 1e30 once ran no frame and said nothing) nor keep a run
// busy for days (wait 1e9); each refusal names the line.
#include <gtest/gtest.h>

#include <sstream>

#include "hosts/common/ScriptReader.h"

using vx::host::ScriptCommand;
using vx::host::ScriptReader;

namespace {

// Feeds single lines to parseLine and a whole script to readAll, then checks for either a command
// or an error. The ceilings are tried from both sides: 3600 s, 216000 frames and touch id 1000000
// are accepted, and values just above them are refused. The two time limits agree at 60 frames a
// second, since 3600 * 60 = 216000.
struct BadLine {
    const char* text;
    // A fragment to search for in the first test, but the complete message in the extra-words
    // test, which compares for equality.
    const char* mentions;
};

TEST(ScriptReader, RefusesCountsAndDurationsBeyondTheirCeilingOrNotFinite) {
    // The error depends on where a value fails. 3e38 still fits a float (largest about 3.4e38) and
    // so reaches the ceiling check, while 1e39 is already malformed. Likewise 7039476560268304154
    // fits a signed 64-bit integer and is over the limit, but the twenty-digit count does not fit
    // and is malformed.
    const BadLine cases[] = {
        {"wait 1e30", "more than 3600 s"},
        {"wait 1e9", "more than 3600 s"},
        {"wait 3600.5", "more than 3600 s"},
        {"wait 3e38", "more than 3600 s"},
        {"wait 1e39", "malformed number"},  // beyond float
        {"wait nan", "malformed number"},
        {"wait inf", "malformed number"},
        {"wait -inf", "malformed number"},
        {"wait -0.5", "negative time"},
        {"frames 216001", "more than 216000"},
        {"frames 7039476560268304154", "more than 216000"},
        {"frames 99999999999999999999", "malformed frame count"},
        {"frames -1", "malformed frame count"},
        {"frames 1.5", "malformed frame count"},
        {"drag 1 2 3 4 7039476560268304154", "more than 3600 s"},
        {"drag 1 2 3 4 1e30", "more than 3600 s"},
        {"drag 1 2 3 4 nan", "malformed number"},
        {"drag 1 2 3 4 -1", "negative time"},
        {"drag nan 2 3 4 1", "malformed number"},
        {"tap inf 2", "malformed number"},
        {"down 1 2 1000001", "malformed touch id"},
        {"down 1 2 -1", "malformed touch id"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptReader::Line line = ScriptReader::parseLine(c.text, 7);
        EXPECT_FALSE(line.command);
        EXPECT_NE(line.error.find(c.mentions), std::string::npos) << line.error;
    }
}

// Extra words are refused alike, whether after a command or a host method that takes none.
TEST(ScriptReader, ExtraWordsAreRefusedAfterEveryCommandThatTakesNone) {
    const BadLine cases[] = {
        {"back 1", "back has too many arguments"},
        {"stats now", "stats has too many arguments"},
        {"host saveShareCallback now", "host saveShareCallback has too many arguments"},
        {"host isAdColonyAdAvailable 1", "host isAdColonyAdAvailable has too many arguments"},
        {"host AdColonyVideoShown twice over", "host AdColonyVideoShown has too many arguments"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptReader::Line line = ScriptReader::parseLine(c.text, 3);
        EXPECT_FALSE(line.command);
        EXPECT_EQ(line.error, c.mentions);
    }
    // The counterpart to the refusals: this method takes one word, kept as text. On the next call
    // a trailing "# done" is dropped as a comment and does not count as an extra word.
    ScriptReader::Line scale = ScriptReader::parseLine("host ScaleMyView 80", 1);
    ASSERT_TRUE(scale.command) << scale.error;
    EXPECT_EQ(scale.command->argument, "80");
    ASSERT_TRUE(ScriptReader::parseLine("host saveShareCallback  # done", 1).command);
}

TEST(ScriptReader, AcceptsEverythingUpToTheCeilings) {
    struct Good {
        const char* text;
        long frames;
    };
    // Seconds become frames at 60 a second: 0.5 gives 30 and a drag of 0.05 gives 3. A tiny
    // positive time is valid and yields 0 frames, and "-0" passes because negative zero is not
    // less than zero.
    const Good cases[] = {
        {"wait 3600", 216000},
        {"frames 216000", 216000},
        {"drag 1 2 3 4 3600", 216000},
        {"wait 0", 0},
        {"wait -0", 0},
        {"wait 1e-9", 0},
        {"wait +0.5", 30},
        {"frames 0", 0},
        {"drag 1 2 3 4 0.05", 3},
    };
    for (const Good& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptReader::Line line = ScriptReader::parseLine(c.text, 1);
        ASSERT_TRUE(line.command) << line.error;
        EXPECT_EQ(line.command->frames, c.frames);
    }
    ScriptReader::Line id = ScriptReader::parseLine("down 1 2 1000000", 1);
    ASSERT_TRUE(id.command) << id.error;
    EXPECT_EQ(id.command->id, 1000000);
}

TEST(ScriptReader, AWholeScriptStopsAtTheFirstBadLineAndNamesIt) {
    std::istringstream in("frames 1\n# a comment\n\nwait 1e30\nframes 2\n");
    ScriptReader::Script script = ScriptReader::readAll(in, "play.txt");
    EXPECT_TRUE(script.commands.empty());
    EXPECT_EQ(script.error, "play.txt line 4: time \"1e30\" is more than 3600 s: wait 1e30");
}

}  // namespace
