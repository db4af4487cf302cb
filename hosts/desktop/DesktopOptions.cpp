/*
 * Turns the desktop game's command line into a filled DesktopOptions and holds the help text that
 * goes with it. Parsing first ties each option name to a field of the caller's struct and then
 * makes one pass over the arguments, so results land in that struct directly. The text and the
 * bindings are separate lists that nothing keeps in step.
 */
#include "hosts/desktop/DesktopOptions.h"

#include "hosts/common/OptionParser.h"

namespace vx::host {

// Goes to standard output for --help and to standard error after a parse failure. The defaults
// quoted here are plain text, so a changed default must be changed here too.
const char* DesktopOptions::usage() {
    return "usage: vexorial [--assets DIR] [--data DIR] [--size WxH] [--scale-banner N] [--mute] "
           "[--hints on|off]\n"
           "                [--verbose] [--version] [--help]\n"
           "Plays Vexorial in a window. Mouse and fingers touch; Escape or Backspace is the back key;\n"
           "F11 switches full screen. The picture keeps its shape, with bars beside it when the window\n"
           "is wider or taller than 3:4.\n"
           "  --assets DIR        a folder of real art, searched before the generated placeholder pack\n"
           "  --data DIR          where the game keeps its settings and saved picture\n"
           "                      (default $XDG_DATA_HOME/vexorial or ~/.local/share/vexorial)\n"
           "  --size WxH          the window size in pixels (default 576x768, shrunk to fit the screen)\n"
           "  --scale-banner N    once the splash shows, ask the game to scale its view to N percent\n"
           "                      in height, as the phone does to make room for an advert banner\n"
           "  --mute              no sound\n"
           "  --hints on|off      a hand that shows what to touch next after 4 s without a touch\n"
           "                      (default on)\n"
           "  --verbose           debug lines in the log too (by default: info and above)\n"
           "  --version           the version, and exit\n"
           "  --help              this text\n"
           "A value may follow its option after \"=\" too (--size=432x576). Exit status: 0 when the window\n"
           "is closed, 1 when no window, renderer or data folder could be made (or a requested\n"
           "screenshot or dump could not be written), 2 for a bad command line.\n";
}

bool DesktopOptions::parse(int argc, char** argv, DesktopOptions& out, std::string& error) {
    OptionParser options;
    options.flag("--help", out.help);
    // A second name for the same field; the usage text lists only --help.
    options.flag("-h", out.help);
    options.flag("--mute", out.mute);
    options.flag("--verbose", out.verbose);
    options.flag("--version", out.version);
    options.text("--assets", out.assets);
    options.text("--data", out.data);
    // Accepted but absent from the usage text on purpose, as the header notes.
    options.text("--script", out.script);
    options.size("--size", out.width, out.height, "576x768");
    // The bounds keep -1, the field's initial value, out of a user's reach, so -1 can only mean
    // that no scaling was asked for.
    options.number("--scale-banner", out.scaleBanner, "a percentage from 1 to 100", 1, 100);
    options.onOff("--hints", out.hints);
    return options.parse(argc, argv, error);
}

}  // namespace vx::host
