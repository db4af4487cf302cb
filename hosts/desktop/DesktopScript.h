#pragma once
// Synthetic input for the desktop window (smoke tests): the shared script runner plays the script;
// its touches go to the game's view as design points, and its keys and lifecycle steps to the
// window's own handlers for them, in the script's order. None of it goes through SDL's event queue,
// which stays the real mouse's, fingers' and keys' way in. Frames are the window's real frames.
// When the script has run, one more frame is shown and a quit event closes the window.
#include <functional>
#include <string>
#include <vector>

#include "hosts/common/ScriptRunner.h"

namespace vx::host {

class DesktopScript : private ScriptHost {
  public:
    struct Actions {
        std::function<void(TouchPhase phase, float x, float y, int id)> touch;  // at a design point
        std::function<void()> backKey;
        std::function<void()> background;
        std::function<void()> foreground;
        std::function<void(const std::string& file)> screenshot;  // of the frame about to be shown
        std::function<void(const std::string& file)> dump;
        std::function<void(const std::string& file)> dumpOverlay;
        std::function<void()> stats;
    };

    DesktopScript(std::vector<ScriptCommand> commands, const std::string& source, Actions actions);

    // Called once per frame, before the events are read.
    void step();
    bool finished() const { return finished_; }

  private:
    void touch(TouchPhase phase, float x, float y, int id) override;
    void backKey() override;
    void background() override;
    void foreground() override;
    void surface() override;
    void dump(const std::string& file) override;
    void dumpOverlay(const std::string& file) override;
    void screenshot(const std::string& file) override;
    void stats() override;

    ScriptRunner runner_;
    Actions actions_;
    bool ran_ = false;  // every command has run; the next step closes the window
    bool finished_ = false;
};

}  // namespace vx::host
