#include "hosts/desktop/DesktopScript.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace vx::host {

using Kind = ScriptCommand::Kind;

namespace {

// A window coordinate as SDL's integer mouse position; far-off points stay far off but defined.
int windowCoordinate(float v) {
    if (!(v > -1e6f)) return -1000000;
    if (!(v < 1e6f)) return 1000000;
    return int(std::floor(v));
}

}  // namespace

DesktopScript::DesktopScript(std::vector<ScriptCommand> commands, const std::string& source,
                             SDL_Window* window, Actions actions)
    : runner_(*this, source), window_(window), actions_(std::move(actions)) {
    runner_.add(commands);
}

void DesktopScript::touch(Kind phase, float x, float y, int id) {
    if (phase == Kind::Cancel) {
        logWarn("desktop script line %d: a window has no touch cancel; ignored", runner_.currentLine());
        return;
    }
    const Vec2 at = actions_.designToWindow(x, y);
    SDL_Event e{};
    if (id == 0) {
        if (phase == Kind::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = SDL_GetWindowID(window_);
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = windowCoordinate(at.x);
            e.motion.y = windowCoordinate(at.y);
        } else {
            e.type = phase == Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = SDL_GetWindowID(window_);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = phase == Kind::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = windowCoordinate(at.x);
            e.button.y = windowCoordinate(at.y);
        }
    } else {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        e.type = phase == Kind::Down ? SDL_FINGERDOWN : phase == Kind::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = std::clamp(at.x / float(std::max(w, 1)), 0.0f, 1.0f);
        e.tfinger.y = std::clamp(at.y / float(std::max(h, 1)), 0.0f, 1.0f);
        e.tfinger.pressure = 1.0f;
        e.tfinger.windowID = SDL_GetWindowID(window_);
    }
    SDL_PushEvent(&e);
}

void DesktopScript::key(int keycode) {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window_);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = keycode;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
        SDL_PushEvent(&e);
    }
}

void DesktopScript::window(int windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_);
    e.window.event = Uint8(windowEvent);
    SDL_PushEvent(&e);
}

void DesktopScript::backKey() {
    key(SDLK_ESCAPE);
}

void DesktopScript::background() {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
}

void DesktopScript::foreground() {
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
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
