#pragma once
// A C++ exception must never unwind into the Java VM (that aborts the process), so every native
// method body runs through guarded(): an escaping exception becomes one log line.
#include <exception>

#include "engine/base/Log.h"

template <typename Body>
void guarded(const char* native, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        vx::logError("%s: %s", native, e.what());
    } catch (...) {
        vx::logError("%s: unknown failure", native);
    }
}
