#include "engine/render/Renderer.h"

namespace vx {

namespace {
NullRenderer& nullRenderer() {
    static NullRenderer r;
    return r;
}
Renderer* g_current = nullptr;
}  // namespace

Renderer& Renderer::current() { return g_current ? *g_current : nullRenderer(); }

void Renderer::setCurrent(Renderer* renderer) { g_current = renderer; }

}  // namespace vx
