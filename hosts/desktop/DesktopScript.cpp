#include "hosts/desktop/DesktopScript.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace vx::host {

DesktopScript::DesktopScript(std::vector<ScriptCommand> commands, const std::string& source, Actions actions)
    : runner_(*this, source), actions_(std::move(actions)) {
    runner_.add(commands);
}

void DesktopScript::touch(TouchPhase phase, float x, float y, int id) {
    if (actions_.touch) actions_.touch(phase, x, y, id);
}

void DesktopScript::backKey() {
    if (actions_.backKey) actions_.backKey();
}

void DesktopScript::background() {
    if (actions_.background) actions_.background();
}

void DesktopScript::foreground() {
    if (actions_.foreground) actions_.foreground();
}

void DesktopScript::surface() {
    logWarn("desktop script line %d: the window keeps its GL context; ignored", runner_.currentLine());
}

void DesktopScript::dump(const std::string& file) {
    if (actions_.dump) actions_.dump(file);
}

void DesktopScript::dumpOverlay(const std::string& file) {
    if (actions_.dumpOverlay) actions_.dumpOverlay(file);
}

void DesktopScript::screenshot(const std::string& file) {
    if (actions_.screenshot) actions_.screenshot(file);
}

void DesktopScript::stats() {
    if (actions_.stats) actions_.stats();
}

// If advance() returns false in one pass, that pass still draws its frame. The next one pushes the
// quit event, and later calls do nothing.
void DesktopScript::step() {
    if (finished_) return;
    if (ran_) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        finished_ = true;
        return;
    }
    // Either a frame is due (the window shows it next) or the script has run to its end, and the
    // frame shown now is its last (a screenshot at the end still gets its frame).
    if (!runner_.advance()) ran_ = true;
}

}  // namespace vx::host
