/*
 * Turns script text into ScriptCommands. parseLine cuts the comment, splits the rest into words
 * and takes one of three ways: commands with a file name, host calls, and all others through the
 * table in shapes(), which checks the argument count before the switch converts the arguments.
 * readAll does this for a whole stream and gives either every command or one error message. No
 * state is kept between calls, so the caller supplies the line number.
 */
#include "hosts/common/ScriptReader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/base/NumberText.h"
#include "hosts/common/NativeCalls.h"

namespace vx::host {

namespace {

using Kind = ScriptCommand::Kind;

std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string trim(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// What follows the first word, trimmed (file names and host texts may hold spaces).
std::string restAfterFirstWord(const std::string& s) {
    std::string t = trim(s);
    size_t sp = t.find_first_of(" \t");
    return sp == std::string::npos ? "" : trim(t.substr(sp));
}

// The whole word has to be a number: "12px" stops at the 'p' and fails, and an infinite or
// not-a-number result is refused too.
bool parseFloat(const std::string& word, float& out) {
    const char* b = word.data();
    const char* e = b + word.size();
    if (b != e && *b == '+') ++b;  // from_chars refuses a leading '+'
    auto [p, ec] = vx::fromChars(b, e, out);
    return ec == std::errc() && p == e && std::isfinite(out);
}

// Whole and not negative; a value too large for long fails through ec. "-1" fails only after `out`
// was written, so use `out` only when the result is true.
bool parseCount(const std::string& word, long& out) {
    const char* b = word.data();
    const char* e = b + word.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && out >= 0;
}

// The argument counts leave out the command word itself.
struct Shape {
    Kind kind;
    size_t minArgs, maxArgs;
};

// Built on the first call and shared afterwards. "wait" and "frames" have the same kind, so
// parseLine looks at the name again to tell seconds from a count. The range 2 to 3 is a point with
// an optional touch id.
const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"wait", {Kind::Frames, 1, 1}},
        {"frames", {Kind::Frames, 1, 1}},
        {"down", {Kind::Down, 2, 3}},
        {"move", {Kind::Move, 2, 3}},
        {"up", {Kind::Up, 2, 3}},
        {"cancel", {Kind::Cancel, 2, 3}},
        {"tap", {Kind::Tap, 2, 2}},
        {"drag", {Kind::Drag, 5, 5}},
        {"back", {Kind::Back, 0, 0}},
        {"background", {Kind::Background, 0, 0}},
        {"foreground", {Kind::Foreground, 0, 0}},
        {"surface", {Kind::Surface, 0, 0}},
        {"stats", {Kind::Stats, 0, 0}},
    };
    return table;
}

}  // namespace

std::string ScriptReader::describeError(const std::string& source, int lineNumber, const std::string& error,
                                        const std::string& text) {
    return source + " line " + std::to_string(lineNumber) + ": " + error + ": " + trim(text);
}

ScriptReader::Line ScriptReader::parseLine(const std::string& rawText, int lineNumber) {
    Line result;
    // Without a '#', find gives npos and substr keeps the whole line. The cut comes before any
    // command is looked at, so a '#' ends file names and host texts as well.
    std::string text = rawText.substr(0, rawText.find('#'));
    std::vector<std::string> words = splitWords(text);
    if (words.empty()) return result;

    ScriptCommand cmd;
    cmd.line = lineNumber;
    const std::string& name = words[0];
    std::vector<std::string> args(words.begin() + 1, words.end());

    // The returned result has no command, since result.command is set only at the end of each
    // successful path.
    auto bad = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    // On failure the message is already in result.error, so callers just return result. The index
    // is not checked here: the minArgs test has to come first.
    auto number = [&](size_t i, float& out) {
        if (!parseFloat(args[i], out)) {
            result.error = "malformed number \"" + args[i] + "\"";
            return false;
        }
        return true;
    };
    // A duration in seconds as a whole number of 1/60 s frames.
    auto duration = [&](size_t i, long& frames) {
        float seconds = 0;
        if (!number(i, seconds)) return false;
        if (seconds < 0) {
            result.error = "negative time \"" + args[i] + "\"";
            return false;
        }
        // Tested before the conversion, so the product below stays within 3600 x 60 = 216000
        // frames, the same as kMaxFrames.
        if (double(seconds) > kMaxSeconds) {
            result.error =
                "time \"" + args[i] + "\" is more than " + std::to_string(long(kMaxSeconds)) + " s";
            return false;
        }
        // Rounds to the nearest frame: 0.5 s gives 30, 0.01 s (0.6 of a frame) gives 1, and 0.005
        // s (0.3) gives 0.
        frames = std::lround(double(seconds) * 60.0);
        return true;
    };

    // Commands whose argument is free text.
    if (name == "dump" || name == "overlay" || name == "screenshot") {
        cmd.kind = name == "dump" ? Kind::Dump : name == "overlay" ? Kind::Overlay : Kind::Screenshot;
        // Taken from the text and not from the split words, so "dump my  state.json" keeps both
        // spaces inside the name.
        cmd.text = restAfterFirstWord(text);
        // An empty name is an error for a screenshot only; for the two dumps it means stdout.
        if (cmd.kind == Kind::Screenshot && cmd.text.empty()) return bad("screenshot needs a file name");
        result.command = cmd;
        return result;
    }
    if (name == "host") {
        if (args.empty()) return bad("host needs a method name");
        bool known = false;
        // Checking the name while parsing lets a misspelt method be reported with its script line,
        // before anything is called.
        for (const std::string& m : NativeCalls::names()) known = known || m == args[0];
        if (!known) return bad("unknown host method \"" + args[0] + "\"");
        if (args.size() > 1 && !NativeCalls::takesText(args[0]))
            return bad("host " + args[0] + " has too many arguments");
        cmd.kind = Kind::Host;
        cmd.text = args[0];
        // The first call drops "host", the second the method name: "host M two words" leaves "two
        // words".
        cmd.argument = restAfterFirstWord(restAfterFirstWord(text));
        result.command = cmd;
        return result;
    }

    auto it = shapes().find(name);
    if (it == shapes().end()) return bad("unknown command \"" + name + "\"");
    const Shape& shape = it->second;
    if (args.size() < shape.minArgs) return bad(name + " needs more arguments");
    if (args.size() > shape.maxArgs) return bad(name + " has too many arguments");
    cmd.kind = shape.kind;

    switch (shape.kind) {
        case Kind::Frames:
            if (name == "frames") {
                if (!parseCount(args[0], cmd.frames)) return bad("malformed frame count \"" + args[0] + "\"");
                if (cmd.frames > kMaxFrames)
                    return bad("frame count \"" + args[0] + "\" is more than " + std::to_string(kMaxFrames));
            } else if (!duration(0, cmd.frames)) {
                return result;
            }
            break;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
        case Kind::Tap:
            // The || stops at the first bad number, so the message names that one.
            if (!number(0, cmd.x) || !number(1, cmd.y)) return result;
            // Only kinds with maxArgs 3 get here with a third word; a tap keeps id 0.
            if (args.size() == 3) {
                long id = 0;
                // The ceiling is tested while the id is still a long, before it is narrowed to
                // int.
                if (!parseCount(args[2], id) || id > kMaxTouchId)
                    return bad("malformed touch id \"" + args[2] + "\"");
                cmd.id = int(id);
            }
            break;
        case Kind::Drag:
            if (!number(0, cmd.x) || !number(1, cmd.y) || !number(2, cmd.x2) || !number(3, cmd.y2) ||
                !duration(4, cmd.frames))
                return result;
            break;
        default:
            break;
    }
    result.command = cmd;
    return result;
}

ScriptReader::Script ScriptReader::readAll(std::istream& in, const std::string& source) {
    Script script;
    std::string text;
    // Blank and comment lines count too, so the number in a message is the line's place in the
    // script.
    for (int n = 1; std::getline(in, text); ++n) {
        Line line = parseLine(text, n);
        if (!line.error.empty()) {
            script.error = describeError(source, n, line.error, text);
            // Commands read before the bad line are dropped, so a caller cannot run half a script.
            script.commands.clear();
            return script;
        }
        if (line.command) script.commands.push_back(*line.command);
    }
    return script;
}

}  // namespace vx::host
