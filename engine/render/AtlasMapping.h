#pragma once
// Drawing a picture from its atlas page. Texture coordinates over the picture (0..1 of its own
// size, top row first) become coordinates on the page, and geometry over the picture's empty
// margin, which the page does not hold, is cut away. The rest draws as the picture's own texture
// would draw it: linear filtering reads at most half a texel beyond the part left, and the page's
// ring round that part holds what the picture's own texture had there (its zero margin, or its
// edge pixels repeated, as a texture clamped to its edge samples them).
//
// The margin is all zero, so under every blend where a transparent source leaves the target as it
// was (BlendFunc::transparentLeavesTarget) nothing of it needed drawing; under any other blend the
// cut-away parts are drawn as well, untextured, in colour (0, 0, 0, 0), which is what the margin's
// texels gave.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace vx {

class AtlasMapping {
  public:
    // `picture` must be placed on a page.
    explicit AtlasMapping(const Texture2D& picture);

    // A quad whose texture rectangle lies within the part kept (always so for a picture without an
    // empty margin): true, and `out` is the quad on the page. False: it needs cutting.
    bool mapQuad(const Quad& in, Quad& out) const;
    // Cut to the kept part and mapped onto the page, appended to `inside` as triangles; with
    // `outside`, the parts cut away are appended there as triangles in colour (0, 0, 0, 0).
    void clipQuad(const Quad& q, std::vector<Vertex>& inside, std::vector<Vertex>* outside) const;
    // A large picture's quad (an upright sprite's: in one colour, over an upright rectangle of the
    // picture) cut to the picture's cells (PictureCells) that have something to draw, mapped
    // onto the page: the cells it hides wholly go to `solid` when given and they are many
    // (PictureCells::kSolidOnItsOwn), the others (and those, else) to `mixed`. Only under a blend
    // where a transparent source leaves the target as it was, as the empty cells are not drawn at
    // all. False, with nothing added, for a picture without cells or any other quad.
    bool clipQuadToCells(const Quad& q, std::vector<Vertex>& mixed, std::vector<Vertex>* solid) const;
    void clipTriangles(const Vertex* v, size_t count, std::vector<Vertex>& inside,
                       std::vector<Vertex>* outside) const;
    void clipTriangles(const Vertex3* v, size_t count, std::vector<Vertex3>& inside,
                       std::vector<Vertex3>* outside) const;

  private:
    template <class V>
    void clipPolygon(const V* polygon, int n, std::vector<V>& inside, std::vector<V>* outside) const;
    Vec2 toPage(Vec2 uv) const;

    float w_ = 1, h_ = 1;                      // the picture's size
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // the part drawn, in the picture's texels
    float ox_ = 0, oy_ = 0;                    // page texel of the picture's texel (0, 0)
    float pw_ = 1, ph_ = 1;                    // the page's size
    const PictureCells* cells_ = nullptr;      // null: none
    int keptX_ = 0, keptY_ = 0;                // the kept part's top-left, where the cells start
};

}  // namespace vx
