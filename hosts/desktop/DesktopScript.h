#pragma once
// Synthetic input for the desktop window (smoke tests): the shared script runner plays the script,
// and its touches, keys and lifecycle steps become SDL events pushed into the window's own queue,
// so they travel the same path as a real mouse, finger or key. Frames are the window's real
// frames. When the script has run, one more frame is shown and a quit event closes the window.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "hosts/common/ScriptRunner.h"

struct SDL_Window;

namespace vx::host {

class DesktopScript : private ScriptHost {
  public:
    struct Actions {
        // A design point as a window point (SDL's mouse coordinates).
        std::function<Vec2(float x, float y)> designToWindow;
        std::function<void(const std::string& file)> screenshot;  // of the frame about to be shown
        std::function<void(const std::string& file)> dump;
        std::function<void(const std::string& file)> dumpOverlay;
        std::function<void()> stats;
    };

    DesktopScript(std::vector<ScriptCommand> commands, const std::string& source, SDL_Window* window,
                  Actions actions);

    // Called once per frame, before the events are read.
    void step();
    bool finished() const { return finished_; }

  private:
    void touch(ScriptCommand::Kind phase, float x, float y, int id) override;
    void backKey() override;
    void background() override;
    void foreground() override;
    void surface() override;
    void dump(const std::string& file) override;
    void dumpOverlay(const std::string& file) override;
    void screenshot(const std::string& file) override;
    void stats() override;

    void key(int keycode);
    void window(int windowEvent);

    ScriptRunner runner_;
    SDL_Window* window_;
    Actions actions_;
    bool ran_ = false;  // every command has run; the next step closes the window
    bool finished_ = false;
};

}  // namespace vx::host
