/*
 * Describes the command line of the scripted, windowless run: the help text, and the parser setup
 * that binds each option to a field of the caller's struct. HeadlessDriver later takes that struct
 * whole and reads it while starting, running and stopping. The help text also documents the script
 * language and the exit statuses, so a change to the script commands or to the driver's return
 * values has to be repeated here.
 */
#include "hosts/headless/HeadlessOptions.h"

#include "hosts/common/OptionParser.h"

namespace vx::host {

// The two limits on script time agree: at 1/60 s a frame, 3600 s is 3600 x 60 = 216000 frames.
const char* HeadlessOptions::usage() {
    return "usage: vexorial-headless [--script FILE|-] [--assets DIR] [--data DIR] [--size WxH] [--seed N]\n"
           "                         [--no-gl] [--hints on|off] [--files-by-scene FILE] [--version]\n"
           "                         [--help]\n"
           "Runs the game without a window, driven by a script (standard input by default), printing\n"
           "JSON Lines on standard output. Every frame advances exactly 1/60 s.\n"
           "  --script FILE  the script to run; - reads standard input\n"
           "  --assets DIR   a folder of art searched before the generated pack\n"
           "  --data DIR     the writable directory (default: a fresh temporary one, removed at exit)\n"
           "  --size WxH     the surface size in pixels (default 768x1024)\n"
           "  --seed N       seed of the random generator (default 1)\n"
           "  --no-gl        draw with the null renderer even when EGL works\n"
           "  --hints on|off the hand that shows what to touch after 4 s without a touch (default on)\n"
           "  --files-by-scene FILE  at the end, list in FILE (JSON) the files each game scene\n"
           "                 opened first, in the order the scenes came; a file opened while a scene\n"
           "                 is being built counts for that scene (and, apart, files asked for\n"
           "                 only ahead of need, to decode early)\n"
           "  --version      the version, and exit\n"
           "A value may follow its option after \"=\" too (--seed=7).\n"
           "Script commands, one a line ('#' starts a comment):\n"
           "  wait S | frames N | down X Y [ID] | move X Y [ID] | up X Y [ID] | cancel X Y [ID]\n"
           "  tap X Y | drag X1 Y1 X2 Y2 S | back | background | foreground\n"
           "  host ScaleMyView N | host isAdColonyAdAvailable | host AdColonyVideoShown | host "
           "saveShareCallback\n"
           "  host lookSaved WHERE | host lookNotSaved WHY\n"
           "  surface | dump [FILE] | overlay [FILE] | screenshot FILE | stats\n"
           "A wait or drag lasts at most 3600 s, frames at most 216000; a longer one is a bad line.\n"
           "Points are design points (768 x 1024, origin bottom-left).\n"
           "Exit status: 0 when the script ran to its end, 1 when the game could not start or a\n"
           "screenshot or dump file could not be written (the script still runs to its end), 2 for a\n"
           "bad command line or script line.\n";
}

// Fills the struct in place and returns the parser's verdict, with the message for a failure in
// the error string.
bool HeadlessOptions::parse(int argc, char** argv, HeadlessOptions& out, std::string& error) {
    OptionParser options;
    options.flag("--help", out.help);
    options.flag("-h", out.help);
    // The driver then creates no EGL context, so a screenshot command logs a warning and writes no
    // file, which leaves the exit status alone.
    options.flag("--no-gl", out.noGl);
    options.flag("--version", out.version);
    // The driver reads "-" line by line, running each as it arrives, whereas a named file is
    // checked whole before the game starts.
    options.text("--script", out.script);
    options.text("--assets", out.assets);
    // When this is empty the driver makes a temporary directory and removes it on stopping; a
    // named directory is created if needed and kept.
    options.text("--data", out.data);
    // Empty turns the listing off, along with the file lookup observer that feeds it.
    options.text("--files-by-scene", out.filesByScene);
    // Handed to the game at start and again each time the script's surface command runs.
    options.size("--size", out.width, out.height, "768x1024");
    // Seeds the random generator before the game starts; the same seed, script and art give the
    // same output.
    options.number("--seed", out.seed, "a whole number");
    options.onOff("--hints", out.hints);
    return options.parse(argc, argv, error);
}

}  // namespace vx::host
