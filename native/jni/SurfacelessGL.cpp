/*
 * Holds the process's one surfaceless context and its renderer; a repeat call swaps the context
 * under the same renderer, so pointers to that renderer stay good.
 */
#include "native/jni/SurfacelessGL.h"

#include <memory>

#include "engine/platform/egl/EglSurfacelessContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLRenderer.h"

namespace {

std::unique_ptr<vx::EglSurfacelessContext> g_context;
std::unique_ptr<vx::GLRenderer> g_renderer;

}  // namespace

bool SurfacelessGL::createOrReplace() {
    if (g_renderer) {
        g_context.reset();  // the old context goes first, as on a real loss
        g_context = vx::EglSurfacelessContext::create();
        if (g_context) {
            g_context->makeCurrent();
            g_renderer->setContext(g_context.get());
            return true;
        }
        destroy();
        return false;
    }
    g_context = vx::EglSurfacelessContext::create();
    if (g_context) g_renderer = vx::GLRenderer::create(g_context.get());
    // Null both when no context came and when the renderer could not be made on one.
    if (!g_renderer) {
        g_context.reset();
        return false;
    }
    vx::Renderer::setCurrent(g_renderer.get());
    return true;
}

void SurfacelessGL::destroy() {
    // The current renderer is cleared first so it never points at a deleted one.
    vx::Renderer::setCurrent(nullptr);
    g_renderer.reset();
    g_context.reset();
}
