#pragma once
// Parses driver scripts: one command a line, '#' starts a comment, blank lines are skipped.
// A line that cannot be parsed yields an error text; callers name the line and stop.
// Every count and duration has a ceiling no real script meets (an hour of game time in one line),
// so a line can neither overflow a frame count nor keep a run busy for days.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/ScriptCommand.h"

namespace vx::host {

class ScriptReader {
  public:
    static constexpr double kMaxSeconds = 3600;  // wait S, drag ... S
    static constexpr long kMaxFrames = 216000;   // frames N: the same hour at 60 frames a second
    static constexpr long kMaxTouchId = 1000000;

    struct Line {
        std::optional<ScriptCommand> command;  // empty for a blank or comment-only line
        std::string error;                     // non-empty when the line is bad
    };

    static Line parseLine(const std::string& text, int lineNumber);

    // The message a host prints for a bad line: "<source> line <n>: <error>: <text>".
    static std::string describeError(const std::string& source, int lineNumber, const std::string& error,
                                     const std::string& text);

    // Reads a whole script; stops at the first bad line (its message in `error`).
    struct Script {
        std::vector<ScriptCommand> commands;
        std::string error;
    };
    static Script readAll(std::istream& in, const std::string& source);
};

}  // namespace vx::host
