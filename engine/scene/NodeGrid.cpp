/*
 * Renders a node's subtree into a texture and draws that texture through the grid's deformed mesh.
 * Mesh positions come from the grid's current vertices and texture coordinates from its original
 * ones, and the difference between them is the effect. Without an active grid or a texture, the
 * subtree is drawn plainly.
 */
#include "engine/scene/NodeGrid.h"

#include <cmath>
#include <vector>

#include "engine/actions/grid/GridBase.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace vx {

Texture2D* NodeGrid::pictureFor(GridBase* grid) {
    const Size area = grid->getAreaSize();
    // Rounded up so a fraction of a unit is not cut off (100.2 gives 101), and at least 1 for an
    // empty area.
    const int w = std::max(1, int(std::ceil(area.width)));
    const int h = std::max(1, int(std::ceil(area.height)));
    // The cast is unchecked, so the slot may hold nothing but a Texture2D.
    auto* tex = static_cast<Texture2D*>(grid->getRenderData());
    if (tex && tex->pixelsWide() == w && tex->pixelsHigh() == h) return tex;
    tex = Texture2D::createBlank(w, h);
    if (!tex) return nullptr;
    tex->setTransient(true);
    grid->setRenderData(tex);
    return tex;
}

void NodeGrid::visit(Node* node, Renderer& renderer, const AffineTransform& nodeToWorld) {
    GridBase* grid = node->getGrid();
    if (!grid || !grid->isActive()) {
        node->visitSubtree(renderer, nodeToWorld);
        return;
    }
    Texture2D* picture = pictureFor(grid);
    if (!picture) {
        node->visitSubtree(renderer, nodeToWorld);
        return;
    }
    const Size area = grid->getAreaSize();
    const float w = area.width > 0 ? area.width : 1.0f;
    const float h = area.height > 0 ? area.height : 1.0f;
    renderer.beginTarget(picture, Rect(0, 0, w, h));
    renderer.clear(Color4F(0, 0, 0, 0));
    // Identity keeps the picture in the node's local space; nodeToWorld is applied once, to the
    // mesh vertices.
    node->visitSubtree(renderer, AffineTransform::identity());
    renderer.endTarget();

    auto vertex = [&](const Vec3& p, const Vec3& original) {
        Vertex3 v;
        const Vec2 world = nodeToWorld.apply(Vec2(p.x, p.y));
        v.x = world.x;
        v.y = world.y;
        v.z = p.z;
        // With h = 100, an original y of 25 gives v = 0.75.
        v.uv = Vec2(original.x / w, 1.0f - original.y / h);  // pictures are stored top row first
        return v;
    };
    std::vector<Vertex3> tris;
    const GridSize gs = grid->getGridSize();
    if (auto* g3 = dynamic_cast<Grid3D*>(grid)) {
        // Two triangles per cell. The loops read one vertex past the last cell each way, so the
        // mesh has (cols + 1) by (rows + 1) vertices.
        tris.reserve(size_t(gs.cols) * size_t(gs.rows) * 6);
        for (int y = 0; y < gs.rows; ++y) {
            for (int x = 0; x < gs.cols; ++x) {
                Vertex3 bl = vertex(g3->vertex(x, y), g3->originalVertex(x, y));
                Vertex3 br = vertex(g3->vertex(x + 1, y), g3->originalVertex(x + 1, y));
                Vertex3 tl = vertex(g3->vertex(x, y + 1), g3->originalVertex(x, y + 1));
                Vertex3 tr = vertex(g3->vertex(x + 1, y + 1), g3->originalVertex(x + 1, y + 1));
                tris.insert(tris.end(), {bl, br, tl, br, tr, tl});
            }
        }
    } else if (auto* tg = dynamic_cast<TiledGrid3D*>(grid)) {
        const auto& tiles = tg->tiles();
        const auto& original = tg->originalTiles();
        tris.reserve(tiles.size() * 6);
        // Bounded by both lists, since each tile needs its original for texture coordinates.
        for (size_t i = 0; i < tiles.size() && i < original.size(); ++i) {
            const Quad3& q = tiles[i];
            const Quad3& o = original[i];
            // A tile shrunk to nothing (turned off or faded) is skipped.
            if (q.bl == q.tr && q.br == q.tl) continue;
            Vertex3 bl = vertex(q.bl, o.bl), br = vertex(q.br, o.br), tl = vertex(q.tl, o.tl),
                    tr = vertex(q.tr, o.tr);
            tris.insert(tris.end(), {bl, br, tl, br, tr, tl});
        }
    }
    if (!tris.empty()) renderer.drawTriangles3D(picture, tris.data(), tris.size(), BlendFunc::alphaBlend());
}

}  // namespace vx
