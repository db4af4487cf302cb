/*
 * Starts a host executable as a child process, waits for it to end and turns its captured output
 * into a RunResult that can be queried. The two driver runners write their script to a temporary
 * file and go through runProgram, one naming that file as an argument, the other opening it as
 * standard input. The tree searches walk parsed dumps and return pointers into the caller's tree,
 * so that tree must outlive them.
 */
#include "DriverRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

extern char** environ;

namespace vxe2e {

std::string headlessExe() {
    return VX_HEADLESS_EXE;
}
std::string desktopExe() {
    return VX_DESKTOP_EXE;
}

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string all = path ? path : "";
    size_t start = 0;
    // The last entry has no colon after it, so its end is the string's size and the next start
    // lies past it, ending the loop. With "/bin:/usr" (size 9) the entries are 0 to 4 and 5 to 9,
    // then start is 10.
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        if (access((all.substr(start, end - start) + "/" + tool).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::vector<Json> RunResult::events(const std::string& kind) const {
    std::vector<Json> found;
    for (const Json& j : lines)
        if (j.is_object() && j.value("event", "") == kind) found.push_back(j);
    return found;
}

std::vector<Json> RunResult::dumps() const {
    std::vector<Json> found;
    for (const Json& j : lines)
        if (j.is_object() && j.contains("scene") && j.contains("globals")) found.push_back(j);
    return found;
}

std::vector<std::string> RunResult::scenes() const {
    std::vector<std::string> names;
    for (const Json& e : events("scene"))
        names.push_back(e["scene"].is_string() ? e["scene"].get<std::string>() : "");
    return names;
}

// A message counts whether it came as a JSON log event or as plain text on standard error.
bool RunResult::logged(const std::string& fragment) const {
    for (const Json& e : events("log"))
        if (e.value("text", "").find(fragment) != std::string::npos) return true;
    return err.find(fragment) != std::string::npos;
}

RunResult runProgram(const std::string& exe, const std::vector<std::string>& args,
                     const std::vector<std::string>& extraEnv, const std::string& stdinFile) {
    vxtest::TempDir dir;
    const std::string outPath = dir.file("stdout"), errPath = dir.file("stderr");

    std::vector<std::string> argStore{exe};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into argStore's strings, so the store is filled first: growing it
    // afterwards could move them. The environment below follows the same order.
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With no input file the child reads end-of-file at once instead of waiting on the parent's
    // terminal.
    posix_spawn_file_actions_addopen(&actions, 0, stdinFile.empty() ? "/dev/null" : stdinFile.c_str(),
                                     O_RDONLY, 0);
    // Output goes to files, not pipes: nobody reads while waitpid blocks, and a full pipe would
    // stall the child for ever.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    RunResult r;
    pid_t pid = 0;
    // When the spawn fails, exitCode keeps its initial -1.
    if (posix_spawnp(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // Death by a signal is reported the way shells do it: signal 9 gives 137.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);

    r.out = dir.read("stdout");
    r.err = dir.read("stderr");
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions yields a discarded value for a line that is not JSON; such a
        // line stays readable in out only.
        Json j = Json::parse(line, nullptr, false);
        if (!j.is_discarded()) r.lines.push_back(std::move(j));
    }
    return r;
}

namespace {

std::vector<std::string> hintsOffUnlessSaid(std::vector<std::string> args) {
    if (std::find(args.begin(), args.end(), "--hints") == args.end())
        args.insert(args.end(), {"--hints", "off"});
    return args;
}

}  // namespace

RunResult runDriver(const std::string& script, const std::vector<std::string>& args) {
    // The directory stays in scope until runProgram has waited for the child, so the script is
    // there for the whole run.
    vxtest::TempDir dir;
    dir.write("script.txt", script);
    std::vector<std::string> all{"--script", dir.file("script.txt")};
    for (const std::string& a : hintsOffUnlessSaid(args)) all.push_back(a);
    return runProgram(headlessExe(), all);
}

RunResult runDriverOnStdin(const std::string& script, const std::vector<std::string>& args) {
    vxtest::TempDir dir;
    dir.write("script.txt", script);
    return runProgram(headlessExe(), hintsOffUnlessSaid(args), {}, dir.file("script.txt"));
}

const Json* findNode(const Json& node, const std::string& key, const Json& value) {
    if (!node.is_object()) return nullptr;
    // A node is tested before its descendants, by exact JSON equality, so the outermost match on a
    // branch wins.
    if (node.contains(key) && node[key] == value) return &node;
    for (const char* sub : {"children", "in", "out"}) {
        if (!node.contains(sub)) continue;
        const Json& s = node[sub];
        // A sub-entry may be an array of nodes or a single node; both are searched.
        if (s.is_array()) {
            for (const Json& child : s)
                if (const Json* hit = findNode(child, key, value)) return hit;
        } else if (const Json* hit = findNode(s, key, value)) {
            return hit;
        }
    }
    return nullptr;
}

const Json* findClass(const Json& node, const std::string& cls) {
    return findNode(node, "class", cls);
}

bool glAvailable() {
    // -1 means not yet asked. The first call pays for a one-frame driver run and later calls reuse
    // its answer; a run that exits with an error counts as no GL.
    static int cached = -1;
    if (cached < 0) {
        RunResult r = runDriver("frames 1\n");
        cached = r.exitCode == 0 && !r.logged("No GL available") ? 1 : 0;
    }
    return cached == 1;
}

}  // namespace vxe2e
