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
    void swapBuffers() override {}
    bool hasDefaultFramebuffer() const override { return false; }
    std::string description() const override { return description_; }

    // Unavailability reason of the last failed create(), for callers that report it.
    static const std::string& lastError();

  private:
    EglSurfacelessContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::string description_;
};

}  // namespace vx
