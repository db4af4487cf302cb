// The headless driver in the page (index.html?test): its GL context is an offscreen WebGL canvas
// of its own, made fresh for each context, so its `surface` command really gets a new one. The
// driver names the EGL surfaceless context; in the browser build that class is this.
#include <emscripten.h>

#include "engine/base/Log.h"
#include "engine/platform/egl/EglSurfacelessContext.h"
#include "engine/platform/webgl/WebGLContext.h"

namespace {

std::string& lastErrorRef() {
    static std::string e;
    return e;
}

// clang-format off
EM_JS(int, vx_make_driver_canvas, (), {
    const n = (Module["vxDriverCanvases"] = (Module["vxDriverCanvases"] || 0) + 1);
    const canvas = document.createElement("canvas");
    canvas.id = "vx-driver-canvas-" + n;
    canvas.width = 1;
    canvas.height = 1;
    canvas.style.display = "none";
    document.body.appendChild(canvas);
    return n;
});
EM_JS(void, vx_remove_driver_canvas, (int n), {
    const canvas = document.getElementById("vx-driver-canvas-" + n);
    if (canvas) canvas.remove();
});
// clang-format on

}  // namespace

namespace vx {

const std::string& EglSurfacelessContext::lastError() {
    return lastErrorRef();
}

std::unique_ptr<EglSurfacelessContext> EglSurfacelessContext::create() {
    const int n = vx_make_driver_canvas();
    std::unique_ptr<WebGLContext> gl = WebGLContext::create("#vx-driver-canvas-" + std::to_string(n), true);
    if (!gl) {
        vx_remove_driver_canvas(n);
        lastErrorRef() = "no WebGL";
        logWarn("No GL available (no WebGL): drawing with the null renderer");
        return nullptr;
    }
    std::unique_ptr<EglSurfacelessContext> ctx(new EglSurfacelessContext());
    ctx->description_ = gl->description();
    ctx->display_ = reinterpret_cast<void*>(intptr_t(n));
    ctx->context_ = gl.release();
    lastErrorRef().clear();
    return ctx;
}

EglSurfacelessContext::~EglSurfacelessContext() {
    delete static_cast<WebGLContext*>(context_);
    vx_remove_driver_canvas(int(reinterpret_cast<intptr_t>(display_)));
}

bool EglSurfacelessContext::makeCurrent() {
    return static_cast<WebGLContext*>(context_)->makeCurrent();
}

// WebGL 1 has no fences, and the browser hands on what the page drew by itself.
void EglSurfacelessContext::swapBuffers() {}

}  // namespace vx
