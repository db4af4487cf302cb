/*
 * Makes the device first, so a failure there returns null before any renderer exists.
 */
#include "engine/render/gl/GLRenderer.h"

namespace vx {

std::unique_ptr<GLRenderer> GLRenderer::create(GLContext* context) {
    std::unique_ptr<GLDevice> device = GLDevice::create(context);
    if (!device) return nullptr;
    return std::unique_ptr<GLRenderer>(new GLRenderer(std::move(device)));
}

// gl_ binds through the base, because the parameter has already been moved from.
GLRenderer::GLRenderer(std::unique_ptr<GLDevice> device)
    : RenderFrontEnd(std::move(device)), gl_(static_cast<GLDevice&>(this->device())) {}

}  // namespace vx
