/*
 * Draws the in scene, then lays a picture of the out scene over it as a grid of vertices bent
 * around a cylinder at a moving fold line. Each frame rebuilds the grid from t, sorts its cells by
 * height and sends them as one triangle list.
 */
#include "engine/transitions/TransitionPageTurn.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards) {
    TransitionPageTurn* t = make<TransitionPageTurn>(duration, scene);
    if (t) t->backwards_ = backwards;
    return t;
}

void TransitionPageTurn::render(Renderer& renderer, const AffineTransform& world, float t) {
    drawScene(renderer, in_.get(), world);
    Texture2D* pic = snapshot(renderer, out_.get(), 0);
    if (!pic) return;
    const Size win = windowSize();
    const int cols = 24;
    // Rows follow the window's shape so that cells stay nearly square: 960 by 640 gives 24 * 640 /
    // 960 = 16 rows.
    const int rows = std::max(1, int(std::lround(24.0f * win.height / std::max(1.0f, win.width))));
    Vec2 dir(backwards_ ? -1.0f : 1.0f, -0.3f);
    dir = dir / dir.length();
    const float radius = std::max(1.0f, win.width / 8);
    const float halfTurn = kPi * radius;
    // The corners' extent along dir sets the fold's travel. At t 0 the fold lies at dmax, so no
    // vertex is past it and the page is flat; at t 1 it lies at dmin - halfTurn, so every s is at
    // least halfTurn and the whole page is folded back.
    float dmin = 1e30f, dmax = -1e30f;
    for (Vec2 c : {Vec2(0, 0), Vec2(win.width, 0), Vec2(0, win.height), Vec2(win.width, win.height)}) {
        const float d = c.x * dir.x + c.y * dir.y;
        dmin = std::min(dmin, d);
        dmax = std::max(dmax, d);
    }
    // The fold line starts beyond the leading corner and ends a half turn past the far one.
    const float fold = dmax - t * (dmax - dmin + halfTurn);

    std::vector<Vertex3> grid(size_t(cols + 1) * size_t(rows + 1));
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= cols; ++x) {
            const float u = float(x) / cols, v = float(y) / rows;
            Vec2 p(u * win.width, v * win.height);
            const float s = p.x * dir.x + p.y * dir.y - fold;
            float z = 0, shade = 1;
            if (s > 0) {
                float along;
                if (s < halfTurn) {
                    // The arc length s becomes an angle, so the page bends without stretching. At
                    // phi = pi, along is 0, z is 2 * radius and shade is 0.65, which meets the
                    // flat folded part below without a seam.
                    const float phi = s / radius;
                    along = radius * std::sin(phi);
                    z = radius * (1 - std::cos(phi));
                    shade = 1 - 0.35f * (1 - std::cos(phi)) * 0.5f;
                } else {
                    along = -(s - halfTurn);
                    z = 2 * radius;
                    shade = 0.65f;
                }
                // Swaps the flat distance from the fold for the bent one; the position across dir
                // stays as it was.
                p += dir * (along - s);
            }
            const Vec2 w = world.apply(p);
            Vertex3& out = grid[size_t(y) * size_t(cols + 1) + size_t(x)];
            out.x = w.x;
            out.y = w.y;
            out.z = z;
            out.uv = Vec2(u, 1 - v);
            const uint8_t c = uint8_t(std::lround(255 * shade));
            out.color = Color4B(c, c, c, 255);
        }
    }
    // No depth buffer: cells are drawn from the flat page up to the folded-back part.
    struct Cell {
        float z;
        int x, y;
    };
    std::vector<Cell> cells;
    cells.reserve(size_t(cols) * size_t(rows));
    auto at = [&](int x, int y) -> const Vertex3& { return grid[size_t(y) * size_t(cols + 1) + size_t(x)]; };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            cells.push_back({at(x, y).z + at(x + 1, y).z + at(x, y + 1).z + at(x + 1, y + 1).z, x, y});
    // The sum of four corner heights orders cells as their average would. The stable sort keeps
    // cells of equal height in row order.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.z < b.z; });
    std::vector<Vertex3> tris;
    tris.reserve(cells.size() * 6);
    for (const Cell& c : cells) {
        const Vertex3 &bl = at(c.x, c.y), &br = at(c.x + 1, c.y), &tl = at(c.x, c.y + 1),
                      &tr = at(c.x + 1, c.y + 1);
        tris.insert(tris.end(), {bl, br, tl, br, tr, tl});
    }
    renderer.drawTriangles3D(pic, tris.data(), tris.size(), BlendFunc::alphaBlend());
}

}  // namespace vx
