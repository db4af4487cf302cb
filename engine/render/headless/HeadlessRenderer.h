#pragma once
// GL without a window, in one object: an EGL surfaceless context and a GLRenderer installed as
// Renderer::current() for as long as it lives. create() answers null when there is no GL (EGL
// logs one line saying so) and the null renderer stays in place. Used by the headless driver and
// benchmarks.
#include <memory>

#include "engine/platform/egl/EglSurfacelessContext.h"
#include "engine/render/gl/GLRenderer.h"

namespace vx {

class HeadlessRenderer {
  public:
    static std::unique_ptr<HeadlessRenderer> create();
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    GLRenderer& renderer() { return *renderer_; }
    // A new context replaces the old one, which is destroyed with every GL object in it, and the
    // renderer rebuilds (what a host does when the system took its surface). False when no new
    // context could be made; the renderer then keeps the old one.
    bool recreateContext();

  private:
    HeadlessRenderer() = default;
    std::unique_ptr<EglSurfacelessContext> context_;
    std::unique_ptr<GLRenderer> renderer_;
};

}  // namespace vx
