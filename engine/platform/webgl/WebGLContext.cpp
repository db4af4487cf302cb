/*
 * Creates a WebGL 1 context through emscripten and owns its handle until destruction. The context
 * is made current during creation, since the renderer's name can only be read from a current one.
 */
#include "engine/platform/webgl/WebGLContext.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include "engine/base/Log.h"

namespace vx {

std::unique_ptr<WebGLContext> WebGLContext::create(const std::string& canvas, bool offscreen) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    // An opaque canvas: alpha left in the frame does not let the page show through.
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;
    attrs.premultipliedAlpha = false;
    // The browser may drop the canvas's contents once shown, so a frame cannot build on the one
    // before.
    attrs.preserveDrawingBuffer = false;
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    attrs.enableExtensionsByDefault = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = emscripten_webgl_create_context(canvas.c_str(), &attrs);
    if (handle <= 0) {
        logWarn("WebGL: no WebGL 1 context on %s (%d)", canvas.c_str(), int(handle));
        return nullptr;
    }
    std::unique_ptr<WebGLContext> context(new WebGLContext());
    // Set before makeCurrent, which uses it; if that fails, the destructor finds the handle here
    // and destroys the context.
    context->handle_ = int(handle);
    context->offscreen_ = offscreen;
    if (!context->makeCurrent()) {
        logWarn("WebGL: cannot make the context on %s current", canvas.c_str());
        return nullptr;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    context->description_ = std::string("WebGL 1 on ") + canvas + ", " + (renderer ? renderer : "?");
    return context;
}

WebGLContext::~WebGLContext() {
    // Browser contexts are limited in number, so the handle is given back rather than left to the
    // page.
    if (handle_ > 0) emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(handle_));
}

bool WebGLContext::makeCurrent() {
    return emscripten_webgl_make_context_current(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(handle_)) ==
           EMSCRIPTEN_RESULT_SUCCESS;
}

bool WebGLContext::lost() const {
    return emscripten_is_webgl_context_lost(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(handle_)) != 0;
}

}  // namespace vx
