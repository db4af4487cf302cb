#include "engine/render/Renderer.h"

#include <vector>

namespace vx {

namespace {
NullRenderer& nullRenderer() {
    static NullRenderer r;
    return r;
}
Renderer* g_current = nullptr;
}  // namespace

Renderer& Renderer::current() {
    return g_current ? *g_current : nullRenderer();
}

void Renderer::setCurrent(Renderer* renderer) {
    g_current = renderer;
}

void Renderer::drawTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count, BlendFunc blend) {
    std::vector<Vertex> flat(count);
    for (size_t i = 0; i < count; ++i)
        flat[i] = Vertex{{vertices[i].x, vertices[i].y}, vertices[i].uv, vertices[i].color};
    drawTriangles(texture, flat.data(), count, blend);
}

}  // namespace vx
