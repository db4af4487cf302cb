#include "hosts/desktop/DesktopOptions.h"

#include <charconv>

#include "hosts/common/HostPaths.h"

namespace vx::host {

const char* DesktopOptions::usage() {
    return "usage: ./run [--assets DIR] [--data DIR] [--size WxH] [--scale-banner N] [--mute] [--help]\n"
           "Plays Vexorial in a window. Mouse and fingers touch; Escape or Backspace is the back key.\n"
           "  --assets DIR        a folder of real art, searched before the generated placeholder pack\n"
           "  --data DIR          where the game keeps its settings and saved picture\n"
           "                      (default $XDG_DATA_HOME/vexorial or ~/.local/share/vexorial)\n"
           "  --size WxH          the window size in pixels (default 576x768, shrunk to fit the screen)\n"
           "  --scale-banner N    once the splash shows, ask the game to scale its view to N percent\n"
           "                      in height, as the phone does to make room for an advert banner\n"
           "  --mute              no sound\n"
           "  --help              this text\n";
}

bool DesktopOptions::parse(int argc, char** argv, DesktopOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--mute") {
            out.mute = true;
        } else if (arg == "--assets") {
            if (!value(out.assets)) return false;
        } else if (arg == "--data") {
            if (!value(out.data)) return false;
        } else if (arg == "--script") {
            if (!value(out.script)) return false;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!HostPaths::parseSize(v, out.width, out.height)) {
                error = "--size wants WxH, e.g. 576x768, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--scale-banner") {
            if (!value(v)) return false;
            int n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || p != v.data() + v.size() || n < 1 || n > 100) {
                error = "--scale-banner wants a percentage from 1 to 100, not \"" + v + "\"";
                return false;
            }
            out.scaleBanner = n;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace vx::host
