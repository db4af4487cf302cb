#include "hosts/desktop/DesktopScript.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace vx::host {

using Kind = ScriptCommand::Kind;

DesktopScript::DesktopScript(std::vector<ScriptCommand> commands, SDL_Window* window, Actions actions)
    : commands_(std::move(commands)), window_(window), actions_(std::move(actions)) {}

void DesktopScript::pointer(Kind kind, float x, float y, int id) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Design point (768 x 1024, origin bottom-left) -> window coordinates (origin top-left).
    const float wx = x / 768.0f * float(w);
    const float wy = (1024.0f - y) / 1024.0f * float(h);
    SDL_Event e{};
    if (id == 0) {
        if (kind == Kind::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = SDL_GetWindowID(window_);
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = int(wx);
            e.motion.y = int(wy);
        } else {
            e.type = kind == Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = SDL_GetWindowID(window_);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = kind == Kind::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = int(wx);
            e.button.y = int(wy);
        }
    } else {
        e.type = kind == Kind::Down ? SDL_FINGERDOWN : kind == Kind::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = std::clamp(wx / float(std::max(w, 1)), 0.0f, 1.0f);
        e.tfinger.y = std::clamp(wy / float(std::max(h, 1)), 0.0f, 1.0f);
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

void DesktopScript::push(const ScriptCommand& c) {
    switch (c.kind) {
        case Kind::Frames:
            waitFrames_ = c.frames;
            break;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            pointer(c.kind, c.x, c.y, c.id);
            break;
        case Kind::Cancel:
            logWarn("desktop script line %d: a window has no touch cancel; ignored", c.line);
            break;
        case Kind::Tap: {
            pointer(Kind::Down, c.x, c.y, c.id);
            ScriptCommand up = c;
            up.kind = Kind::Up;
            pending_.push_back(up);
            break;
        }
        case Kind::Drag: {
            pointer(Kind::Down, c.x, c.y, c.id);
            for (long i = 1; i <= c.frames; ++i) {
                const float t = float(i) / float(c.frames);
                ScriptCommand m = c;
                m.kind = Kind::Move;
                m.x = c.x + (c.x2 - c.x) * t;
                m.y = c.y + (c.y2 - c.y) * t;
                pending_.push_back(m);
            }
            ScriptCommand up = c;
            up.kind = Kind::Up;
            up.x = c.x2;
            up.y = c.y2;
            pending_.push_back(up);
            break;
        }
        case Kind::Back:
            key(SDLK_ESCAPE);
            break;
        case Kind::Background:
            window(SDL_WINDOWEVENT_FOCUS_LOST);
            break;
        case Kind::Foreground:
            window(SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case Kind::Host:
            if (actions_.hostCall) actions_.hostCall(c.text, c.argument);
            break;
        case Kind::Surface:
            logWarn("desktop script line %d: the window keeps its GL context; ignored", c.line);
            break;
        case Kind::Dump:
            if (actions_.dump) actions_.dump(c.text);
            break;
        case Kind::Screenshot:
            if (actions_.screenshot) actions_.screenshot(c.text);
            break;
        case Kind::Stats:
            if (actions_.stats) actions_.stats();
            break;
    }
}

void DesktopScript::step() {
    if (finished_) return;
    if (!pending_.empty()) {
        ScriptCommand c = pending_.front();
        pending_.erase(pending_.begin());
        pointer(c.kind, c.x, c.y, c.id);
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (next_ >= commands_.size()) {
        // One frame after the last command ran (a screenshot at the end still gets its frame).
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        finished_ = true;
        return;
    }
    while (next_ < commands_.size() && waitFrames_ == 0 && pending_.empty()) push(commands_[next_++]);
}

}  // namespace vx::host
