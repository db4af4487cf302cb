#pragma once
// The renderer on OpenGL ES 2: the front end (RenderFrontEnd, which decides what is drawn, uploaded
// and read back) over a GLDevice (the GL calls), made on a host's context. What it adds to the front
// end is GL's alone: the context and where frames go on the window.
#include <memory>

#include "engine/platform/GLContext.h"
#include "engine/render/RenderFrontEnd.h"
#include "engine/render/gl/GLDevice.h"

namespace vx {

class GLRenderer : public RenderFrontEnd {
  public:
    // Null (and one log line) when the shaders cannot be built. The context must be current and
    // outlive the renderer (or be replaced through setContext).
    static std::unique_ptr<GLRenderer> create(GLContext* context);

    // Where frames go on a window larger than the frame (GLDevice::setWindowPlacement).
    void setWindowPlacement(int x, int y, int windowWidth, int windowHeight) {
        gl_.setWindowPlacement(x, y, windowWidth, windowHeight);
        redrawNextFrame();  // the window's new size holds nothing drawn yet
    }
    // The context to draw with after a loss, when the old one was replaced.
    void setContext(GLContext* context) { gl_.setContext(context); }
    GLContext* context() const { return gl_.context(); }
    GLStateCache& state() { return gl_.state(); }

  private:
    explicit GLRenderer(std::unique_ptr<GLDevice> device);
    GLDevice& gl_;  // the front end's device
};

}  // namespace vx
