#pragma once
// A current OpenGL ES 2 context, whoever made it: EGL surfaceless for tests and the headless
// driver, or a host's window (the desktop host wraps SDL's context in a CallbackGLContext).
#include <functional>
#include <string>

namespace vx {

class GLContext {
  public:
    virtual ~GLContext() = default;

    virtual bool makeCurrent() = 0;
    // Shows the finished frame. Without a window there is nothing to show, but a context may still
    // do what a window's swap also does: the EGL surfaceless one submits the frame and returns
    // once the GPU has finished the frame before it, so no more than one frame waits to be drawn.
    virtual void swapBuffers() = 0;
    // False for a surfaceless context: there is no window framebuffer, so the renderer draws
    // frames into a framebuffer object of its own.
    virtual bool hasDefaultFramebuffer() const = 0;
    virtual std::string description() const = 0;
};

// A host's context seen through two callbacks.
class CallbackGLContext : public GLContext {
  public:
    CallbackGLContext(std::function<bool()> makeCurrent, std::function<void()> swap,
                      std::string description = "host window")
        : makeCurrent_(std::move(makeCurrent)),
          swap_(std::move(swap)),
          description_(std::move(description)) {}

    bool makeCurrent() override { return makeCurrent_ ? makeCurrent_() : true; }
    void swapBuffers() override {
        if (swap_) swap_();
    }
    bool hasDefaultFramebuffer() const override { return true; }
    std::string description() const override { return description_; }

  private:
    std::function<bool()> makeCurrent_;
    std::function<void()> swap_;
    std::string description_;
};

}  // namespace vx
