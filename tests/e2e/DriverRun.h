#pragma once
// Runs a host executable with a script and collects what it printed: the headless driver's JSON
// Lines parsed into objects, and its standard error as text.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vxe2e {

using Json = nlohmann::json;

struct RunResult {
    int exitCode = -1;
    std::string out, err;
    std::vector<Json> lines;  // every stdout line that parsed as JSON

    // Event lines of one kind ("host", "scene", "log", ...).
    std::vector<Json> events(const std::string& kind) const;
    // Objects that are dumps ({"frame", "scene", ...}), in order.
    std::vector<Json> dumps() const;
    // The scene classes the "scene" events named, in order.
    std::vector<std::string> scenes() const;
    bool logged(const std::string& fragment) const;
};

// Runs `exe args...` with its stdout/stderr captured; extraEnv entries are "NAME=value".
// `stdinFile` ("" = /dev/null) becomes its standard input.
RunResult runProgram(const std::string& exe, const std::vector<std::string>& args,
                     const std::vector<std::string>& extraEnv = {}, const std::string& stdinFile = "");

// Writes the script to a temporary file and runs the headless driver on it. The ghost hand is off
// (--hints off) unless `args` say --hints: the golden output, the reference pictures and every
// play here come out as they did before the hand, whatever a script's pauses.
RunResult runDriver(const std::string& script, const std::vector<std::string>& args = {});
// The same with the script on standard input (the driver's default).
RunResult runDriverOnStdin(const std::string& script, const std::vector<std::string>& args = {});

// Depth-first search of a dump's node tree.
const Json* findNode(const Json& node, const std::string& key, const Json& value);
// The first node whose "class" is `cls`.
const Json* findClass(const Json& node, const std::string& cls);
// Whether EGL works here (the driver logs why not when it falls back to the null renderer).
bool glAvailable();

// Whether an executable of that name is on PATH.
bool onPath(const std::string& tool);

std::string headlessExe();
std::string desktopExe();

}  // namespace vxe2e
