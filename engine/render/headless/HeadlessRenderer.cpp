#include "engine/render/headless/HeadlessRenderer.h"

namespace vx {

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::create() {
    auto context = EglSurfacelessContext::create();
    if (!context) return nullptr;
    auto renderer = GLRenderer::create(context.get());
    if (!renderer) return nullptr;
    std::unique_ptr<HeadlessRenderer> h(new HeadlessRenderer());
    h->context_ = std::move(context);
    h->renderer_ = std::move(renderer);
    Renderer::setCurrent(h->renderer_.get());
    return h;
}

HeadlessRenderer::~HeadlessRenderer() {
    renderer_.reset();  // also puts the null renderer back when it was current
    context_.reset();
}

bool HeadlessRenderer::recreateContext() {
    auto fresh = EglSurfacelessContext::create();
    if (!fresh) return false;
    context_ = std::move(fresh);  // the old context goes first, as it does on a device
    renderer_->setContext(context_.get());
    renderer_->contextRecreated();
    return true;
}

}  // namespace vx
