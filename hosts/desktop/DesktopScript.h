#pragma once
// Synthetic input for the desktop window (smoke tests): the driver's script commands become SDL
// events pushed into the window's own queue, so they travel the same path as a real mouse,
// finger or key. Frames are real frames. When the script ends, a quit event closes the window.
#include <functional>
#include <string>
#include <vector>

#include "hosts/common/ScriptCommand.h"

struct SDL_Window;

namespace vx::host {

class DesktopScript {
  public:
    struct Actions {
        std::function<void(const std::string& method, const std::string& argument)> hostCall;
        std::function<void(const std::string& file)> screenshot;  // of the frame about to be shown
        std::function<void(const std::string& file)> dump;
        std::function<void()> stats;
    };

    DesktopScript(std::vector<ScriptCommand> commands, SDL_Window* window, Actions actions);

    // Called once per frame, before the events are read.
    void step();
    bool finished() const { return finished_; }

  private:
    void push(const ScriptCommand& c);
    void pointer(ScriptCommand::Kind kind, float x, float y, int id);
    void key(int keycode);
    void window(int windowEvent);

    std::vector<ScriptCommand> commands_;
    SDL_Window* window_;
    Actions actions_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    // A tap or drag under way: the rest of its events, one per frame.
    std::vector<ScriptCommand> pending_;
    bool finished_ = false;
};

}  // namespace vx::host
