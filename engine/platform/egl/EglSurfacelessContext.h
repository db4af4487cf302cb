#pragma once
// Headless GL: an OpenGL ES 2 context on Mesa's surfaceless platform, with no window and no
// pbuffer. Used by tests, screenshots and the headless driver.
#include <memory>
#include <string>

#include "engine/platform/GLContext.h"

namespace vx {

class EglSurfacelessContext : public GLContext {
  public:
    // Null when no EGL/GL can be had; the reason is logged in one line, and callers fall back to
    // the null renderer.
    static std::unique_ptr<EglSurfacelessContext> create();
    ~EglSurfacelessContext() override;

    bool makeCurrent() override;
    void swapBuffers() override;
    bool hasDefaultFramebuffer() const override { return false; }
    std::string description() const override { return description_; }

    // Unavailability reason of the last failed create(), for callers that report it.
    static const std::string& lastError();
    // Frames swapped whose drawing the GPU may not have finished: at most one with fences, none
    // without (then each swap waits for its own frame).
    int framesInFlight() const { return previousFrame_ ? 1 : 0; }

  private:
    EglSurfacelessContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* previousFrame_ = nullptr;  // the fence of the frame swapped last
    bool fences_ = false;            // EGL_KHR_fence_sync
    std::string description_;
};

}  // namespace vx
