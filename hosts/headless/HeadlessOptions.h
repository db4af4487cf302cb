#pragma once
// Command line of vexorial-headless.
#include <cstdint>
#include <string>

namespace vx::host {

struct HeadlessOptions {
    std::string script = "-";  // "-" = standard input
    std::string assets;        // searched before the repository art and the generated pack
    std::string data;          // "" = a fresh temporary directory, removed at exit
    std::string filesByScene;  // "" = none; else where the files each scene opened are listed
    int width = 768, height = 1024;
    uint64_t seed = 1;
    bool noGl = false;
    bool hints = true;  // the ghost hand over the scenes (`dump` never shows it; `overlay` does)
    bool help = false;
    bool version = false;

    // False with a message in `error` for an unknown option or a bad value.
    static bool parse(int argc, char** argv, HeadlessOptions& out, std::string& error);
    static const char* usage();
};

}  // namespace vx::host
