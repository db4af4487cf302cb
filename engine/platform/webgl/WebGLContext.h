#pragma once
// A WebGL 1 context on one of the page's canvases, as the GL renderer's context. The page shows
// the canvas by itself (swapBuffers does nothing); an offscreen one (the test driver's) has the
// renderer draw into a framebuffer of its own, as the headless driver does.
#include <memory>
#include <string>

#include "engine/platform/GLContext.h"

namespace vx {

class WebGLContext : public GLContext {
  public:
    // `canvas` is a CSS selector ("#game"). Null, with one log line, when WebGL cannot be had.
    static std::unique_ptr<WebGLContext> create(const std::string& canvas, bool offscreen);
    ~WebGLContext() override;

    bool makeCurrent() override;
    void swapBuffers() override {}
    bool hasDefaultFramebuffer() const override { return !offscreen_; }
    std::string description() const override { return description_; }
    bool lost() const;

  private:
    WebGLContext() = default;
    int handle_ = 0;
    bool offscreen_ = false;
    std::string description_;
};

}  // namespace vx
