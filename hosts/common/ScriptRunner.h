#pragma once
// Runs driver scripts for any host: the commands (from ScriptReader) become a timeline of touches,
// keys, lifecycle calls, native calls and reports on a ScriptHost, with the frames the script asks
// for in between. The runner knows nothing of files, processes or windows: a host feeds it lines
// or commands and runs one frame each time advance() says a frame is due, so a host with its own
// frame loop (a window, a browser) and one that runs frames back to back (the headless driver)
// play a script the same way.
//
// Timeline of one command:
//   wait S / frames N      N frames (S x 60, rounded)
//   tap X Y                down, one frame, up
//   drag X1 Y1 X2 Y2 S     down at (X1, Y1); N times: a frame, then a move 1/N further along the
//                          line; up at (X2, Y2). With N = 0: down, then up
//   anything else          at once, no frame
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/TouchPhase.h"
#include "hosts/common/ScriptCommand.h"

namespace vx::host {

// What a host does for each step of a script.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    // A touch at a design point (origin bottom-left).
    virtual void touch(TouchPhase phase, float x, float y, int id) = 0;
    virtual void backKey() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    // `host METHOD [TEXT]`: runs the game's native of that name (NativeCalls).
    virtual void hostCall(const std::string& method, const std::string& argument);
    // `surface`: the renderer initialisation entry again.
    virtual void surface() = 0;
    // `dump [FILE]` (`file` "" = the host's output), `screenshot FILE`, `stats`.
    virtual void dump(const std::string& file) = 0;
    // `overlay [FILE]`: the Director's overlay, kept out of `dump` so a dump reads the same with or
    // without one. A host that cannot show it ignores the line.
    virtual void dumpOverlay(const std::string& file) {}
    virtual void screenshot(const std::string& file) = 0;
    virtual void stats() = 0;
    // After each command has run to its end.
    virtual void commandDone() {}

    // A script's design point (origin bottom-left) as a pixel of a view of `view` pixels showing
    // the whole design space (origin top-left), the way touches reach the game's GL view.
    static Vec2 designToView(float x, float y, Size design, Size view);
    // Hands a touch at a design point to the game's GL view as that pixel of its frame, so the view
    // converts it back as it does a finger on a phone. Nothing happens before there is a view.
    static void touchThroughView(TouchPhase phase, float x, float y, int id);
};

class ScriptRunner {
  public:
    // `source` names the script in error messages ("stdin", a file name).
    ScriptRunner(ScriptHost& host, std::string source);

    // Reads the script's next line. A bad line queues nothing and gives false, with `error` the
    // message naming it: "<source> line <n>: <why>: <text>".
    bool feed(const std::string& text, std::string& error);
    void add(const ScriptCommand& command);
    void add(const std::vector<ScriptCommand>& commands);

    // Runs queued commands until the script needs a frame: true when it does (run one frame,
    // then call again), false once everything queued has run.
    bool advance();
    // Runs everything queued, calling `frame` for each frame due.
    template <class Frame>
    void runAll(Frame&& frame) {
        while (advance()) frame();
    }

    bool idle() const { return !busy_ && queue_.empty(); }
    // The script line of the command being run (0 before the first).
    int currentLine() const { return line_; }

  private:
    void touch(TouchPhase phase, float x, float y);
    void runAtOnce(const ScriptCommand& c);
    void finish();

    ScriptHost& host_;
    std::string source_;
    int linesRead_ = 0;
    std::deque<ScriptCommand> queue_;
    // The command under way and how far it got: frames run (wait), or the step of a tap or drag.
    bool busy_ = false;
    ScriptCommand running_;
    long step_ = 0;
    int line_ = 0;
};

}  // namespace vx::host
