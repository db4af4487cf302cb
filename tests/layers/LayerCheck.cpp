// vx_layer_check: reads every #include of engine/, engine-additions/, Classes/, native/ and hosts/
// and names each one (file:line) that breaks the layer rules below. ARCHITECTURE.md shows the same
// table between its "layer-table" markers; `--table` prints it, `--architecture FILE` fails when
// the two differ.
//
//   vx_layer_check SOURCE_DIR [--architecture FILE]
//   vx_layer_check --table
//
// The rules:
//  - A file includes its own layer or a lower one (listed before it in kLayers); layers that share
//    a rank (audio, render) do not include each other.
//  - Backends (kBackends) sit beside the core: no core, engine-additions or game file includes one;
//    native/, hosts/ and other backends of the same or a lower layer may.
//  - Render devices (kDevices) sit under the renderer front end: the front end, and every other
//    file of the engine, engine-additions and the game, reaches a device only through the device
//    interface (engine/render/RenderDevice.h) and includes none; devices, native/ and hosts/ may.
//  - Angle-bracket headers: the engine core, engine-additions and the game include the C++ (and C)
//    standard library only, the engine core also a few POSIX headers; backends, native/ and hosts/
//    include their libraries.
//  - engine/ never names the game: no include of Classes/, and no game class name (a Classes/*.h
//    file name) as a word in its code or comments.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// --- The table ----------------------------------------------------------------------------------

struct Layer {
    // A file may include layers of a smaller rank and its own layer; two different layers with an
    // equal rank may not include each other.
    int rank;
    // Doubles as the key for rankOf, so renaming a layer means changing the rankOf calls that
    // spell its name.
    const char* name;
    // Paths from the repository root with forward slashes and no trailing slash; under() and
    // table() supply the slash themselves.
    std::vector<std::string> folders;
    const char* holds;
};

// Lowest first.
const std::vector<Layer> kLayers = {
    {0, "base", {"engine/base"}, "Ref, the pool, geometry, Value, Log, Random, the Scheduler"},
    {1, "input", {"engine/input"}, "Touch, the touch and keypad dispatchers"},
    {2,
     "platform",
     {"engine/platform"},
     "files, images, plists, inflate, key-value store, host calls, GLView"},
    {3, "audio", {"engine/audio"}, "AudioEngine, mixer, decoder and output interfaces"},
    {3, "render", {"engine/render"}, "the renderer front end, device interface, textures, caches, fonts"},
    {4, "scene", {"engine/scene", "engine/actions"}, "nodes, the Stage, actions and grids"},
    {5, "director", {"engine/director"}, "the Director: scene stack and frame loop"},
    {6, "transitions", {"engine/transitions"}, "TransitionScene and the catalogue"},
    {7, "engine-additions", {"engine-additions"}, "the game's changes to engine behaviour"},
    {8, "game", {"Classes"}, "the game"},
    {9, "native", {"native"}, "the entry every host starts the game through"},
    {10, "hosts", {"hosts"}, "desktop window, headless driver"},
};

// Gives -1 for an unknown name. The constants below depend on a match: with -1 no layer would rank
// below kFirstOutsideEngine, and each would count as native or higher, which switches the
// angle-bracket check off.
int rankOf(const std::string& name) {
    for (const Layer& l : kLayers)
        if (name == l.name) return l.rank;
    return -1;
}
// Below it, the engine core; from it on, what may include backends.
const int kFirstOutsideEngine = rankOf("engine-additions");
// From this rank up (native and hosts) a file may include backends and third-party headers and use
// computed includes.
const int kNativeRank = rankOf("native");

// A backend's folder lies inside a layer's folder, so its files carry that layer's rank as well as
// the backend mark, and the order of layers still binds them.
struct Backend {
    const char* folder;
    // Used in messages and the table; the checker does not compare it with the build files.
    const char* target;
    const char* library;
};

// placeOf hands out pointers into this vector and into kLayers, so neither may change while the
// check runs.
const std::vector<Backend> kBackends = {
    {"engine/platform/stb", "engine_stb", "stb_image, stb_image_write, stb_rect_pack"},
    {"engine/platform/libpng", "engine_libpng", "libpng"},
    {"engine/platform/libjpeg", "engine_libjpeg", "libjpeg-turbo"},
    {"engine/platform/pugixml", "engine_pugixml", "pugixml"},
    {"engine/platform/zlib", "engine_zlib", "zlib"},
    {"engine/platform/egl", "engine_egl", "EGL"},
    {"engine/platform/jni", "engine_jni", "JNI (the Java host)"},
    {"engine/audio/ffmpeg", "engine_ffmpeg", "FFmpeg"},
    {"engine/audio/samplerate", "engine_samplerate", "libsamplerate"},
    {"engine/audio/sndfile", "engine_sndfile", "libsndfile"},
    {"engine/audio/faad", "engine_faad", "faad2"},
    {"engine/audio/sdl", "engine_sdl_audio", "SDL2"},
    {"engine/render/gl", "engine_gles2", "OpenGL ES 2"},
    {"engine/render/headless", "engine_gl_headless", "engine_gles2 + engine_egl"},
    {"engine/render/font/freetype", "engine_freetype", "FreeType"},
    {"engine/render/font/stbtruetype", "engine_stbtruetype", "stb_truetype"},
    // The browser's, built by hosts/web with emscripten.
    {"engine/audio/webaudio", "hosts/web", "Web Audio (emscripten)"},
    {"engine/platform/webgl", "hosts/web", "WebGL (emscripten)"},
    {"engine/platform/domparser", "hosts/web", "DOMParser (emscripten)"},
    {"engine/platform/stbinflate", "hosts/web", "stb_image's inflate"},
};

// What the renderer front end (engine/render/) draws with, and what is made of a device and the
// front end together. They include the front end's headers; the front end includes none of them.
struct Device {
    const char* name;
    const char* folder;
    const char* holds;
};

const std::vector<Device> kDevices = {
    {"GLDevice", "engine/render/gl", "OpenGL ES 2 (WebGL in the browser); GLRenderer, the front end on it"},
    {"NullDevice", "engine/render/null", "no GPU: draws nothing, reads nothing back"},
    {"HeadlessRenderer", "engine/render/headless", "a GLRenderer on an EGL surfaceless context"},
};

const Device* deviceOf(const std::string& path);

// Includes allowed against the rules for now, each with its reason. One that no longer occurs
// fails the check, so the list only shrinks.
struct Exception {
    // Path from the repository root, compared exactly with the including file.
    const char* file;
    // The resolved path of the included file, not the spelling in the #include: a header named as
    // "GameGlobals.h" from beside it must be listed as "Classes/GameGlobals.h".
    const char* include;
    // For readers of this list; no message prints it.
    const char* reason;
};
// Consulted for quoted includes only; an entry for an angle-bracket header would never be matched
// and would be reported as no longer needed.
const std::vector<Exception> kExceptions = {};

// Matched by exact name, so <cstdio> passes where <stdio.h> is reported.
const std::set<std::string> kStandardHeaders = {
    // C++
    "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "charconv", "chrono", "compare",
    "complex", "concepts", "condition_variable", "coroutine", "deque", "exception", "execution", "expected",
    "filesystem", "format", "forward_list", "fstream", "functional", "future", "initializer_list", "iomanip",
    "ios", "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list", "locale", "map", "memory",
    "memory_resource", "mutex", "new", "numbers", "numeric", "optional", "ostream", "queue", "random",
    "ranges", "ratio", "regex", "scoped_allocator", "semaphore", "set", "shared_mutex", "source_location",
    "span", "sstream", "stack", "stdexcept", "stop_token", "streambuf", "string", "string_view", "syncstream",
    "system_error", "thread", "tuple", "type_traits", "typeindex", "typeinfo", "unordered_map",
    "unordered_set", "utility", "valarray", "variant", "vector", "version",
    // C, the C++ way
    "cassert", "cctype", "cerrno", "cfenv", "cfloat", "cinttypes", "climits", "clocale", "cmath", "csetjmp",
    "csignal", "cstdarg", "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "ctime", "cuchar", "cwchar",
    "cwctype"};

// What the engine core may take from the operating system besides the standard library.
const std::set<std::string> kPosixHeaders = {"fcntl.h",    "sched.h",     "strings.h",
                                             "sys/stat.h", "sys/types.h", "unistd.h"};

// Names for the usual third-party headers in messages.
const std::vector<std::pair<std::string, std::string>> kLibraryPrefixes = {{"SDL", "SDL2"},
                                                                           {"GL/", "OpenGL"},
                                                                           {"GLES", "OpenGL ES"},
                                                                           {"EGL/", "EGL"},
                                                                           {"KHR/", "EGL"},
                                                                           {"libav", "FFmpeg"},
                                                                           {"libsw", "FFmpeg"},
                                                                           {"sndfile", "libsndfile"},
                                                                           {"samplerate", "libsamplerate"},
                                                                           {"neaacdec", "faad2"},
                                                                           {"jni", "JNI"},
                                                                           {"ft2build", "FreeType"},
                                                                           {"freetype", "FreeType"},
                                                                           {"pugi", "pugixml"},
                                                                           {"stb", "stb"},
                                                                           {"zlib", "zlib"},
                                                                           {"zconf", "zlib"},
                                                                           {"nlohmann", "nlohmann-json"},
                                                                           {"cairo", "cairo"},
                                                                           {"gtest", "GoogleTest"},
                                                                           {"benchmark", "Google Benchmark"},
                                                                           {"emscripten", "Emscripten"}};

// The folders whose includes are read.
const std::vector<std::string> kScanned = {"engine", "engine-additions", "Classes", "native", "hosts"};

// --- Classifying files --------------------------------------------------------------------------

struct Place {
    // Null when the path lies in no layer folder; callers test this before they read a rank.
    const Layer* layer = nullptr;
    // Null for ordinary files of the layer.
    const Backend* backend = nullptr;
};

// The slash test keeps sibling folders with a common beginning apart: "engine-additions/A.h" is
// not under "engine", and "engine/platform/stbinflate/a.h" is not under "engine/platform/stb". The
// size test comes first, so the index is in range; the folder itself does not count as under
// itself.
bool under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// Finds the layer and the backend independently: "engine/platform/zlib/a.cpp" gets the platform
// layer and the zlib backend, "engine/platform/a.cpp" the layer alone.
Place placeOf(const std::string& path) {
    Place p;
    // Length of the longest folder matched so far. If one layer's folder ever lies inside
    // another's, the deeper one wins whatever the order in kLayers.
    size_t best = 0;
    for (const Layer& l : kLayers)
        for (const std::string& f : l.folders)
            if (under(path, f) && f.size() > best) {
                best = f.size();
                p.layer = &l;
            }
    for (const Backend& b : kBackends)
        if (under(path, b.folder)) p.backend = &b;
    return p;
}

const Device* deviceOf(const std::string& path) {
    for (const Device& d : kDevices)
        if (under(path, d.folder)) return &d;
    return nullptr;
}

// Gives "platform" for a plain file and "platform backend engine_zlib" for one in a backend.
std::string describe(const Place& p) {
    std::string s = p.layer ? p.layer->name : "?";
    if (p.backend) s += std::string(" backend ") + p.backend->target;
    return s;
}

// The first matching prefix wins, so a longer prefix has to stand before a shorter one it begins
// with. "SDL2/SDL.h" begins with "SDL" and gives "SDL2"; an unknown header gives "", which
// checkAngled words differently.
std::string libraryOf(const std::string& header) {
    for (const auto& [prefix, name] : kLibraryPrefixes)
        if (header.compare(0, prefix.size(), prefix) == 0) return name;
    return "";
}

// --- Reading sources ----------------------------------------------------------------------------

struct Include {
    // Counted from 1, as editors and the file:line messages expect.
    int line;
    char delimiter;  // '<', '"', or 0 for a computed include (#include MACRO)
    std::string name;
};

// Reads the text line by line without preprocessing, so includes inside an inactive #if branch are
// checked too. This keeps the result the same on every platform and build configuration.
std::vector<Include> includesOf(const fs::path& file) {
    // Group 1 is the opening delimiter, group 2 the name between the delimiters, group 3 the first
    // word of a computed include. The anchor at the line start leaves out an #include that follows
    // "//". Static, so the pattern is compiled once and not for each file.
    static const std::regex kLine(R"(^\s*#\s*include\s*(?:([<"])([^>"]+)[>"]|(\S+)))");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        std::smatch m;
        if (!std::regex_search(text, m, kLine)) continue;
        // Group 1 takes part in the match only for the quoted and angled forms; without it the
        // name is in group 3 and the delimiter is stored as 0.
        if (m[1].matched)
            out.push_back({n, m[1].str()[0], m[2].str()});
        else
            out.push_back({n, 0, m[3].str()});
    }
    return out;
}

// The comparison is case-sensitive, and files with other extensions are neither checked nor
// counted.
bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".cpp" || ext == ".h" || ext == ".c" || ext == ".hpp" || ext == ".cc";
}

// Walks the folder recursively and returns paths relative to the root with forward slashes, the
// form that placeOf, the exceptions and the messages need.
std::vector<std::string> sourcesUnder(const fs::path& root, const std::string& folder) {
    std::vector<std::string> files;
    const fs::path dir = root / folder;
    // The directory iterator would throw on a missing folder; an absent one simply contributes no
    // files.
    if (!fs::exists(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file() || !isSource(e.path())) continue;
        files.push_back(fs::relative(e.path(), root).generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Game class names: the Classes/*.h file names (one class per file, named after it).
std::vector<std::string> gameClassNames(const fs::path& root) {
    // Subfolders count as well: "Classes/GameGlobals.h" gives "GameGlobals". The names are read
    // from disk at each run, so a new game header is covered without a change here.
    std::vector<std::string> names;
    for (const std::string& f : sourcesUnder(root, "Classes"))
        if (fs::path(f).extension() == ".h") names.push_back(fs::path(f).stem().string());
    return names;
}

// --- The check ----------------------------------------------------------------------------------

struct Checker {
    // Folder that the scanned paths and the root-relative includes start from; the first
    // command-line argument.
    fs::path root;
    // Collected in the order found and printed at the end of run(), so one run shows all the
    // breaches. Whether it is empty decides between exit codes 0 and 1.
    std::vector<std::string> problems;
    // Filled by excepted() and read after the scan, to find the entries of kExceptions that no
    // include matched.
    std::set<std::pair<std::string, std::string>> exceptionsUsed;

    // Builds the "path:line: text" form that editors and build tools can jump to.
    void report(const std::string& file, int line, const std::string& what) {
        problems.push_back(file + ":" + std::to_string(line) + ": " + what);
    }

    // Also marks the entry as used. checkQuoted asks before it tests any rule, so an entry stays
    // in use as long as its include occurs, even if that include has come to obey the rules.
    bool excepted(const std::string& file, const std::string& include) {
        for (const Exception& e : kExceptions)
            if (file == e.file && include == e.include) {
                exceptionsUsed.insert({e.file, e.include});
                return true;
            }
        return false;
    }

    // The repository path a quoted include names: from the root ("engine/base/Log.h"), or beside
    // the including file ("GameGlobals.h" in Classes/).
    std::optional<std::string> resolve(const std::string& file, const std::string& name) {
        // The root is tried first, so a name that exists in both places means the root one.
        // Normalising matters for the second form: from Classes/A.cpp, "../engine/base/Log.h"
        // becomes "Classes/../engine/base/Log.h" and then "engine/base/Log.h"; unnormalised it
        // would be taken for a file of the game layer.
        if (fs::exists(root / name)) return fs::path(name).lexically_normal().generic_string();
        const fs::path beside = fs::path(file).parent_path() / name;
        if (fs::exists(root / beside)) return beside.lexically_normal().generic_string();
        return std::nullopt;
    }

    void checkQuoted(const std::string& file, const Place& from, const Include& inc) {
        const auto target = resolve(file, inc.name);
        if (!target) {
            report(file, inc.line, "includes \"" + inc.name + "\", which is no file of the project");
            return;
        }
        const Place to = placeOf(*target);
        if (!to.layer) return;  // tests/ or assets/ code is checked where it is used
        if (excepted(file, *target)) return;
        const std::string says = "includes " + *target + " (" + describe(to) + ") from " + describe(from);
        if (from.layer->rank < to.layer->rank) {
            report(file, inc.line, says + ": points up the layer order");
            return;
        }
        if (from.layer->rank == to.layer->rank && from.layer != to.layer) {
            report(file, inc.line, says + ": layers of one rank do not include each other");
            return;
        }
        const Device* device = deviceOf(*target);
        if (device && !deviceOf(file) && from.layer->rank < kNativeRank) {
            report(file, inc.line,
                   "includes " + *target + " (the render device " + device->folder + ") from " +
                       describe(from) + ": a device is reached only through engine/render/RenderDevice.h");
            return;
        }
        if (to.backend && !from.backend && from.layer->rank < kNativeRank && to.backend != from.backend)
            report(file, inc.line, says + ": only backends, native/ and hosts/ include a backend");
    }

    // Tests the header by its name alone, without looking for it on disk. The exceptions list is
    // not consulted here.
    void checkAngled(const std::string& file, const Place& from, const Include& inc) {
        if (from.backend || from.layer->rank >= kNativeRank) return;  // they bring their libraries
        if (kStandardHeaders.count(inc.name)) return;
        // Ranks 0 to 6; they alone get the few POSIX headers.
        const bool engineCore = from.layer->rank < kFirstOutsideEngine;
        if (engineCore && kPosixHeaders.count(inc.name)) return;
        const std::string lib = libraryOf(inc.name);
        // The library is named when its prefix is known, so <zlib.h> reads "(zlib)" and an unknown
        // header "(not the standard library)".
        const std::string what = lib.empty() ? "not the standard library" : lib;
        // Ranks from native up have returned above, so the last branch is left with
        // engine-additions.
        const std::string who = engineCore                           ? "the engine core"
                                : from.layer->rank == rankOf("game") ? "the game"
                                                                     : from.layer->name;
        report(file, inc.line,
               "includes <" + inc.name + "> (" + what + "): " + who +
                   " includes the standard library only (third-party code lives in a backend)");
    }

    // Searches the raw text for each name as a whole word. An engine file that includes a game
    // header is therefore reported twice, once for the layer order and once for the name in the
    // path.
    void checkGameNames(const std::string& file, const std::vector<std::string>& gameNames) {
        std::ifstream in(root / file);
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            for (const std::string& name : gameNames) {
                // Goes on one character after a hit that was part of a longer word: for a class
                // Ball, the line "Balloon Ball" fails at position 0 and matches at 8.
                for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                    // The cast is needed because isalnum is undefined for negative values, which
                    // bytes of UTF-8 text give where char is signed.
                    auto word = [](char c) {
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                    };
                    const bool startsWord = at == 0 || !word(text[at - 1]);
                    // A name that runs to the end of the line ends a word; the size test also
                    // keeps the index inside the text.
                    const bool endsWord = at + name.size() >= text.size() || !word(text[at + name.size()]);
                    if (startsWord && endsWord) {
                        report(file, n,
                               "names the game class " + name + ": engine/ knows nothing of the game");
                        // One report for each name and line is enough; other names on the same
                        // line still get their own.
                        break;
                    }
                }
            }
        }
    }

    // Scans everything, then looks for stale exceptions, then prints. Returns 0 when no rule is
    // broken, 1 when there are problems and 2 when no source was found; main passes this on as the
    // exit code.
    int run() {
        const std::vector<std::string> gameNames = gameClassNames(root);
        size_t files = 0;
        for (const std::string& folder : kScanned) {
            for (const std::string& file : sourcesUnder(root, folder)) {
                // Counted before the layer test, so the total covers every source file found.
                ++files;
                const Place from = placeOf(file);
                // Without a layer there is no rank, and the checks below read from.layer without
                // testing it.
                if (!from.layer) continue;
                for (const Include& inc : includesOf(root / file)) {
                    if (inc.delimiter == '"')
                        checkQuoted(file, from, inc);
                    else if (inc.delimiter == '<')
                        checkAngled(file, from, inc);
                    else if (!from.backend && from.layer->rank < kNativeRank)
                        report(file, inc.line,
                               "includes " + inc.name + ", a computed include: only backends may use one");
                }
                // The slash test in under() leaves engine-additions/ out, which may name game
                // classes.
                if (under(file, "engine")) checkGameNames(file, gameNames);
            }
        }
        // Has to follow the whole scan, since an entry may be matched by the last file read.
        for (const Exception& e : kExceptions)
            if (!exceptionsUsed.count({e.file, e.include}))
                problems.push_back(std::string("tests/layers/LayerCheck.cpp: the exception for ") + e.file +
                                   " including " + e.include + " is no longer needed; remove it");
        // A mistyped SOURCE_DIR would otherwise find nothing wrong and pass.
        if (files == 0) {
            std::cerr << "vx_layer_check: no sources under " << root << std::endl;
            return 2;
        }
        for (const std::string& p : problems) std::cout << p << '\n';
        if (!problems.empty()) {
            std::cout << problems.size()
                      << " include(s) break the layer rules (tests/layers/LayerCheck.cpp)\n";
            return 1;
        }
        std::cout << "vx_layer_check: " << files << " files follow the layer rules\n";
        return 0;
    }
};

// --- The table as ARCHITECTURE.md shows it ------------------------------------------------------

std::string table() {
    std::ostringstream out;
    out << "layer (top first)  folders                        holds\n";
    for (auto it = kLayers.rbegin(); it != kLayers.rend(); ++it) {
        std::string folders;
        for (const std::string& f : it->folders) folders += (folders.empty() ? "" : " ") + f + "/";
        std::string name = it->name;
        // Layers that share a rank are marked, so the picture shows they stand side by side.
        const bool shared = std::count_if(kLayers.begin(), kLayers.end(),
                                          [&](const Layer& l) { return l.rank == it->rank; }) > 1;
        if (shared) name += " (rank " + std::to_string(it->rank) + ")";
        char line[256];
        std::snprintf(line, sizeof line, "%-18s %-30s %s\n", name.c_str(), folders.c_str(), it->holds);
        out << line;
    }
    out << "\nrender device      folder                         holds\n";
    for (const Device& d : kDevices) {
        char line[256];
        std::snprintf(line, sizeof line, "%-18s %-30s %s\n", d.name, (std::string(d.folder) + "/").c_str(),
                      d.holds);
        out << line;
    }
    out << "\nbackend target     folder                         library\n";
    for (const Backend& b : kBackends) {
        char line[256];
        std::snprintf(line, sizeof line, "%-18s %-30s %s\n", b.target, (std::string(b.folder) + "/").c_str(),
                      b.library);
        out << line;
    }
    return out.str();
}

// The fenced block between the markers in ARCHITECTURE.md.
std::optional<std::string> architectureTable(const fs::path& file) {
    // Returns nothing when the file cannot be opened or has no end marker, and the collected
    // lines, possibly none, otherwise.
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string line, block;
    bool inside = false, fenced = false;
    while (std::getline(in, line)) {
        // Only the start of the marker is compared, so a note may follow inside the same HTML
        // comment.
        if (line.find("<!-- layer-table:begin") != std::string::npos) {
            inside = true;
            continue;
        }
        if (line.find("<!-- layer-table:end") != std::string::npos) return block;
        if (!inside) continue;
        // True when the line starts with the fence, so an opening one with a language name after
        // it counts too. Each fence switches the collecting on or off and is not part of the
        // block.
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        // Text between the markers but outside the fence is skipped. getline removed the newline;
        // it is put back because each line of table() ends with one.
        if (fenced) block += line + "\n";
    }
    return std::nullopt;
}

}  // namespace

// Exit codes: 0 when all is in order, 1 for a broken rule or a differing table, 2 for wrong usage
// or no sources.
int main(int argc, char** argv) {
    // Tested before the usage check, as "--table" would otherwise be taken for a SOURCE_DIR.
    if (argc == 2 && std::string(argv[1]) == "--table") {
        std::cout << table();
        return 0;
    }
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--architecture")) {
        std::cerr << "usage: vx_layer_check SOURCE_DIR [--architecture FILE] | vx_layer_check --table\n";
        return 2;
    }
    Checker checker{argv[1], {}, {}};
    // The documented table is compared even when the scan has failed, so one run reports both.
    int rc = checker.run();
    if (argc == 4) {
        const auto documented = architectureTable(argv[3]);
        if (!documented) {
            std::cout << argv[3]
                      << ": no layer table between <!-- layer-table:begin --> and <!-- layer-table:end -->\n";
            // Keeps an earlier failure code: a 2 from run() stays 2, and a 0 becomes 1.
            rc = rc ? rc : 1;
        } else if (*documented != table()) {
            std::cout << argv[3] << ": the layer table differs from the checker's; put in the output of "
                      << "`vx_layer_check --table`:\n"
                      << table();
            rc = rc ? rc : 1;
        }
    }
    return rc;
}
