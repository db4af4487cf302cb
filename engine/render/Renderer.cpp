/*
 * Picks the renderer drawn through, an installed one before the engine's null one, and tests boxes
 * against the open target's world area. Both culling tests ask targetArea() afresh, so an answer
 * holds only until the target changes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/EngineService.h"
#include "engine/render/Texture2D.h"

namespace vx {

namespace {
Renderer* g_current = nullptr;
}  // namespace

Renderer* Renderer::null_ = nullptr;

Renderer& Renderer::current() {
    return g_current ? *g_current : engineService(null_, "null renderer");
}

bool Renderer::isCurrent(const Renderer* renderer) {
    // The null check comes first, or a null argument would match while neither pointer is set.
    return renderer && renderer == (g_current ? g_current : null_);
}

void Renderer::setCurrent(Renderer* renderer) {
    g_current = renderer;
}

Rect Quad::bounds() const {
    // Corners may be flipped: left ones at x 10 and right ones at 2 give x0 = 2, width 8.
    const float x0 = std::min({bl.pos.x, br.pos.x, tl.pos.x, tr.pos.x});
    const float x1 = std::max({bl.pos.x, br.pos.x, tl.pos.x, tr.pos.x});
    const float y0 = std::min({bl.pos.y, br.pos.y, tl.pos.y, tr.pos.y});
    const float y1 = std::max({bl.pos.y, br.pos.y, tl.pos.y, tr.pos.y});
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Renderer::culls(const Rect& box) const {
    if (!culling_) return false;
    const Rect* area = targetArea();
    if (!area) return false;
    // Written so a box with a NaN in it is never culled: it draws as it did.
    return box.maxX() <= area->minX() || box.minX() >= area->maxX() || box.maxY() <= area->minY() ||
           box.minY() >= area->maxY();
}

// Not the opposite of culls: in an area from 0 to 768, a box spanning exactly that is not culled,
// yet this is false.
bool Renderer::cullsNothingIn(const Rect& box) const {
    if (!culling_) return true;
    const Rect* area = targetArea();
    if (!area) return true;
    // Strictly inside, so no box within it touches an edge; false with a NaN in it.
    return box.minX() > area->minX() && box.maxX() < area->maxX() && box.minY() > area->minY() &&
           box.maxY() < area->maxY();
}

void Renderer::drawTriangles3D(Texture2D* texture, const Vertex3* vertices, size_t count, BlendFunc blend) {
    // Freed on return, so drawTriangles must not keep the pointer.
    std::vector<Vertex> flat(count);
    for (size_t i = 0; i < count; ++i)
        flat[i] = Vertex{{vertices[i].x, vertices[i].y}, vertices[i].uv, vertices[i].color};
    drawTriangles(texture, flat.data(), count, blend);
}

void Renderer::clearTarget(Texture2D* target, Color4F color) {
    // One world unit per pixel; target must not be null.
    beginTarget(target, Rect(0, 0, float(target->pixelsWide()), float(target->pixelsHigh())));
    clear(color);
    setColorMask(ColorMask::all());
    endTarget();
}

}  // namespace vx
