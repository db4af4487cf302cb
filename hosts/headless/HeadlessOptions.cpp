#include "hosts/headless/HeadlessOptions.h"

#include <charconv>

#include "hosts/common/HostPaths.h"

namespace vx::host {

const char* HeadlessOptions::usage() {
    return "usage: vexorial-headless [--script FILE|-] [--assets DIR] [--data DIR] [--size WxH] [--seed N] "
           "[--no-gl]\n"
           "Runs the game without a window, driven by a script (standard input by default), printing\n"
           "JSON Lines on standard output. Every frame advances exactly 1/60 s.\n"
           "  --script FILE  the script to run; - reads standard input\n"
           "  --assets DIR   a folder of art searched before the generated pack\n"
           "  --data DIR     the writable directory (default: a fresh temporary one, removed at exit)\n"
           "  --size WxH     the surface size in pixels (default 768x1024)\n"
           "  --seed N       seed of the random generator (default 1)\n"
           "  --no-gl        draw with the null renderer even when EGL works\n"
           "Script commands, one a line ('#' starts a comment):\n"
           "  wait S | frames N | down X Y [ID] | move X Y [ID] | up X Y [ID] | cancel X Y [ID]\n"
           "  tap X Y | drag X1 Y1 X2 Y2 S | back | background | foreground\n"
           "  host ScaleMyView N | host isAdColonyAdAvailable | host AdColonyVideoShown | host "
           "saveShareCallback\n"
           "  surface | dump [FILE] | screenshot FILE | stats\n"
           "Points are design points (768 x 1024, origin bottom-left).\n";
}

bool HeadlessOptions::parse(int argc, char** argv, HeadlessOptions& out, std::string& error) {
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
        } else if (arg == "--no-gl") {
            out.noGl = true;
        } else if (arg == "--script") {
            if (!value(out.script)) return false;
        } else if (arg == "--assets") {
            if (!value(out.assets)) return false;
        } else if (arg == "--data") {
            if (!value(out.data)) return false;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!HostPaths::parseSize(v, out.width, out.height)) {
                error = "--size wants WxH, e.g. 768x1024, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out.seed);
            if (ec != std::errc() || p != v.data() + v.size()) {
                error = "--seed wants a whole number, not \"" + v + "\"";
                return false;
            }
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace vx::host
