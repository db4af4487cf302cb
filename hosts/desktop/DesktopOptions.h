#pragma once
// Command line of the desktop game (`./run` passes its arguments through).
#include <string>

namespace vx::host {

struct DesktopOptions {
    std::string assets;         // searched before the repository art and the generated pack
    std::string data;           // "" = the user's data directory
    int width = 0, height = 0;  // 0 = 576 x 768, shrunk to fit the screen
    int scaleBanner = -1;       // >= 0: send ScaleMyView with it once the splash shows
    bool mute = false;
    bool hints = true;     // the hand that shows what to touch next
    bool verbose = false;  // debug lines in the log too
    bool help = false;
    bool version = false;
    std::string script;  // not in --help: a script of synthetic input (smoke tests)

    static bool parse(int argc, char** argv, DesktopOptions& out, std::string& error);
    static const char* usage();
};

}  // namespace vx::host
