#include "engine/platform/egl/EglSurfacelessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace vx {

namespace {

std::string& lastErrorRef() {
    static std::string e;
    return e;
}

std::unique_ptr<EglSurfacelessContext> fail(const std::string& why) {
    lastErrorRef() = why;
    logWarn("No GL available (%s): drawing with the null renderer", why.c_str());
    return nullptr;
}

// EGL_KHR_fence_sync's entry points, found once a display has it.
struct Fences {
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
    bool load() {
        create = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
        wait = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
        destroy = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
        return create && wait && destroy;
    }
};

Fences& fences() {
    static Fences f;
    return f;
}

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    std::string all = std::string(" ") + list + " ";
    return all.find(std::string(" ") + name + " ") != std::string::npos;
}

}  // namespace

const std::string& EglSurfacelessContext::lastError() {
    return lastErrorRef();
}

std::unique_ptr<EglSurfacelessContext> EglSurfacelessContext::create() {
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExt, "EGL_MESA_platform_surfaceless"))
        return fail("EGL has no surfaceless platform");
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return fail("eglGetPlatformDisplayEXT missing");

    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return fail("no surfaceless EGL display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return fail("eglInitialize failed");

    const char* displayExt = eglQueryString(display, EGL_EXTENSIONS);
    if (!hasExtension(displayExt, "EGL_KHR_surfaceless_context") ||
        !(hasExtension(displayExt, "EGL_KHR_no_config_context") ||
          hasExtension(displayExt, "EGL_MESA_configless_context"))) {
        eglTerminate(display);
        return fail("EGL display cannot make a context without a surface");
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        eglTerminate(display);
        return fail("EGL has no OpenGL ES");
    }
    const EGLint attribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attribs);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        return fail("eglCreateContext failed");
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        eglTerminate(display);
        return fail("eglMakeCurrent failed");
    }
    std::unique_ptr<EglSurfacelessContext> ctx(new EglSurfacelessContext());
    ctx->display_ = display;
    ctx->context_ = context;
    ctx->fences_ = hasExtension(displayExt, "EGL_KHR_fence_sync") && fences().load();
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ctx->description_ = stringFormat("EGL %d.%d surfaceless, %s", major, minor, renderer ? renderer : "?");
    lastErrorRef().clear();
    return ctx;
}

EglSurfacelessContext::~EglSurfacelessContext() {
    auto display = static_cast<EGLDisplay>(display_);
    if (!display) return;
    if (previousFrame_) fences().destroy(display, static_cast<EGLSyncKHR>(previousFrame_));
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    // The display stays initialised: EGL displays are per-process, and another context (the
    // one that replaces this after a simulated loss) may still be using it.
}

void EglSurfacelessContext::swapBuffers() {
    // With no window nothing throttles the frames: the driver would queue frame after frame ahead
    // of the GPU, each holding its commands, vertex data and the textures it read (Mesa's threaded
    // llvmpipe held about 24 MB more at the wardrobe's entry). As a window's double buffering
    // does, a frame may be drawn while the next is built, and no more.
    auto display = static_cast<EGLDisplay>(display_);
    if (!fences_) {
        glFinish();
        return;
    }
    EGLSyncKHR frame = fences().create(display, EGL_SYNC_FENCE_KHR, nullptr);  // submits the frame
    if (frame == EGL_NO_SYNC_KHR) {
        glFinish();
        return;
    }
    if (previousFrame_) {
        auto previous = static_cast<EGLSyncKHR>(previousFrame_);
        fences().wait(display, previous, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
        fences().destroy(display, previous);
    }
    previousFrame_ = frame;
}

bool EglSurfacelessContext::makeCurrent() {
    return eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                          static_cast<EGLContext>(context_)) == EGL_TRUE;
}

}  // namespace vx
