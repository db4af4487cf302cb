/*
 * Tracks the current application and launches it a single time.
 */
#include "engine/platform/Application.h"

namespace vx {

namespace {
Application* g_instance = nullptr;
}

Application::Application() : previous_(g_instance) {
    g_instance = this;
}

Application::~Application() {
    if (g_instance == this) g_instance = previous_;
}

Application* Application::instance() {
    return g_instance;
}

int Application::run() {
    if (launched_) return result_;
    // Set before the callback, so a run() from inside it returns 0 without launching again.
    launched_ = true;
    result_ = applicationDidFinishLaunching() ? 0 : 1;
    return result_;
}

}  // namespace vx
