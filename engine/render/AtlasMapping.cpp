#include "engine/render/AtlasMapping.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/TextureAtlas.h"

namespace vx {

namespace {

// The largest polygon a cut can make: a quad cut by four lines.
constexpr int kMaxPolygon = 12;

template <class V>
struct Polygon {
    std::array<V, kMaxPolygon> v;
    int n = 0;
};

uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    if (a == b) return a;
    return uint8_t(std::lround(float(a) + (float(b) - float(a)) * t));
}

Color4B lerpColor(Color4B a, Color4B b, float t) {
    return Color4B(lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t),
                   lerpByte(a.a, b.a, t));
}

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.pos = a.pos + (b.pos - a.pos) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = lerpColor(a.color, b.color, t);
    return v;
}

Vertex3 lerp(const Vertex3& a, const Vertex3& b, float t) {
    Vertex3 v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.z = a.z + (b.z - a.z) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = lerpColor(a.color, b.color, t);
    return v;
}

// One side of a line in the picture's texels: a * s + b * t + c >= 0 is kept.
struct Side {
    float a, b, c;
};

// Sutherland-Hodgman against one side; `w`, `h` turn texture coordinates into texels.
template <class V>
Polygon<V> cut(const Polygon<V>& in, Side side, float w, float h) {
    Polygon<V> out;
    auto value = [&](const V& v) { return side.a * v.uv.x * w + side.b * v.uv.y * h + side.c; };
    for (int i = 0; i < in.n; ++i) {
        const V& cur = in.v[size_t(i)];
        const V& next = in.v[size_t((i + 1) % in.n)];
        const float fc = value(cur), fn = value(next);
        if (fc >= 0 && out.n < kMaxPolygon) out.v[size_t(out.n++)] = cur;
        if ((fc >= 0) != (fn >= 0) && out.n < kMaxPolygon)
            out.v[size_t(out.n++)] = lerp(cur, next, fc / (fc - fn));
    }
    return out;
}

template <class V>
void fan(const Polygon<V>& p, std::vector<V>& out) {
    for (int i = 1; i + 1 < p.n; ++i) {
        out.push_back(p.v[0]);
        out.push_back(p.v[size_t(i)]);
        out.push_back(p.v[size_t(i + 1)]);
    }
}

}  // namespace

AtlasMapping::AtlasMapping(const Texture2D& picture) {
    const AtlasPlace& place = *picture.atlasPlace();
    w_ = float(std::max(1, picture.pixelsWide()));
    h_ = float(std::max(1, picture.pixelsHigh()));
    const PixelRect& k = place.kept;
    // Half a texel past the kept part is the furthest linear filtering may read only ring texels.
    x0_ = float(k.x) - 0.5f;
    y0_ = float(k.y) - 0.5f;
    x1_ = float(k.x + k.width) + 0.5f;
    y1_ = float(k.y + k.height) + 0.5f;
    ox_ = float(place.x + TextureAtlas::kRing - k.x);
    oy_ = float(place.y + TextureAtlas::kRing - k.y);
    pw_ = float(place.page->pixelsWide());
    ph_ = float(place.page->pixelsHigh());
    if (!place.cells.empty()) cells_ = &place.cells;
    keptX_ = k.x;
    keptY_ = k.y;
}

Vec2 AtlasMapping::toPage(Vec2 uv) const {
    return Vec2((uv.x * w_ + ox_) / pw_, (uv.y * h_ + oy_) / ph_);
}

bool AtlasMapping::mapQuad(const Quad& in, Quad& out) const {
    const float s0 = std::min({in.bl.uv.x, in.br.uv.x, in.tl.uv.x, in.tr.uv.x}) * w_;
    const float s1 = std::max({in.bl.uv.x, in.br.uv.x, in.tl.uv.x, in.tr.uv.x}) * w_;
    const float t0 = std::min({in.bl.uv.y, in.br.uv.y, in.tl.uv.y, in.tr.uv.y}) * h_;
    const float t1 = std::max({in.bl.uv.y, in.br.uv.y, in.tl.uv.y, in.tr.uv.y}) * h_;
    if (!(s0 >= x0_ && s1 <= x1_ && t0 >= y0_ && t1 <= y1_)) return false;
    out = in;
    out.bl.uv = toPage(in.bl.uv);
    out.br.uv = toPage(in.br.uv);
    out.tl.uv = toPage(in.tl.uv);
    out.tr.uv = toPage(in.tr.uv);
    return true;
}

template <class V>
void AtlasMapping::clipPolygon(const V* polygon, int n, std::vector<V>& inside,
                               std::vector<V>* outside) const {
    Polygon<V> p;
    p.n = std::min(n, kMaxPolygon);
    std::copy(polygon, polygon + p.n, p.v.begin());
    const Side left{1, 0, -x0_}, right{-1, 0, x1_}, top{0, 1, -y0_}, bottom{0, -1, y1_};
    Polygon<V> kept = cut(cut(cut(cut(p, left, w_, h_), right, w_, h_), top, w_, h_), bottom, w_, h_);
    for (int i = 0; i < kept.n; ++i) kept.v[size_t(i)].uv = toPage(kept.v[size_t(i)].uv);
    fan(kept, inside);
    if (!outside) return;
    // The margin round the kept part: left and right strips, then above and below between them.
    const Side beyondLeft{-1, 0, x0_}, beyondRight{1, 0, -x1_}, above{0, -1, y0_}, below{0, 1, -y1_};
    const Polygon<V> pieces[] = {
        cut(p, beyondLeft, w_, h_),
        cut(p, beyondRight, w_, h_),
        cut(cut(cut(p, left, w_, h_), right, w_, h_), above, w_, h_),
        cut(cut(cut(p, left, w_, h_), right, w_, h_), below, w_, h_),
    };
    for (Polygon<V> piece : pieces) {
        for (int i = 0; i < piece.n; ++i) piece.v[size_t(i)].color = Color4B(0, 0, 0, 0);
        fan(piece, *outside);
    }
}

void AtlasMapping::clipQuad(const Quad& q, std::vector<Vertex>& inside, std::vector<Vertex>* outside) const {
    // A parallelogram (every sprite's quad) is cut as one polygon; any other quad as the two
    // triangles it is drawn as.
    const Vec2 d = q.bl.pos + q.tr.pos - q.br.pos - q.tl.pos;
    const Vec2 e = q.bl.uv + q.tr.uv - q.br.uv - q.tl.uv;
    const float size = std::fabs(q.tr.pos.x - q.bl.pos.x) + std::fabs(q.tr.pos.y - q.bl.pos.y) + 1.0f;
    if (std::fabs(d.x) + std::fabs(d.y) <= 1e-4f * size && std::fabs(e.x) + std::fabs(e.y) <= 1e-6f) {
        const Vertex polygon[4] = {q.bl, q.br, q.tr, q.tl};
        clipPolygon(polygon, 4, inside, outside);
        return;
    }
    const Vertex triangles[6] = {q.bl, q.br, q.tl, q.br, q.tr, q.tl};
    clipTriangles(triangles, 6, inside, outside);
}

bool AtlasMapping::clipQuadToCells(const Quad& q, std::vector<Vertex>& mixed,
                                   std::vector<Vertex>* solid) const {
    if (!cells_) return false;
    // Only an upright sprite's quad: in one colour, over an upright rectangle of the picture. Its
    // pieces' corners are then found a coordinate at a time, the same for every piece that shares a
    // side, and the quad's own sides stay exactly where they were: no pixel along a seam or an edge
    // is drawn twice or left out. (A turned quad's corners would each be rounded their own way.)
    const Color4B colour = q.bl.color;
    if (!(q.br.color == colour && q.tl.color == colour && q.tr.color == colour)) return false;
    if (q.bl.pos.x != q.tl.pos.x || q.br.pos.x != q.tr.pos.x || q.bl.pos.y != q.br.pos.y ||
        q.tl.pos.y != q.tr.pos.y)
        return false;
    if (q.bl.uv.x != q.tl.uv.x || q.br.uv.x != q.tr.uv.x || q.bl.uv.y != q.br.uv.y || q.tl.uv.y != q.tr.uv.y)
        return false;
    const float sl = q.bl.uv.x * w_, sr = q.br.uv.x * w_;  // texels at the quad's left and right
    const float tb = q.bl.uv.y * h_, tt = q.tl.uv.y * h_;  // ... and at its bottom and top
    if (sl == sr || tb == tt) return false;
    auto x = [&](float s) {
        const float f = (s - sl) / (sr - sl);
        return q.bl.pos.x * (1 - f) + q.br.pos.x * f;  // exactly the quad's side at f = 0 or 1
    };
    auto y = [&](float t) {
        const float f = (t - tb) / (tt - tb);
        return q.bl.pos.y * (1 - f) + q.tl.pos.y * f;
    };
    auto corner = [&](float s, float t) {
        Vertex v;
        v.pos = Vec2(x(s), y(t));
        v.uv = Vec2((s + ox_) / pw_, (t + oy_) / ph_);
        v.color = colour;
        return v;
    };
    const float s0 = std::min(sl, sr), s1 = std::max(sl, sr), t0 = std::min(tb, tt), t1 = std::max(tb, tt);

    const PictureCells& cells = *cells_;
    const int size = PictureCells::kSize;
    if (cells.solidTexels < PictureCells::kSolidOnItsOwn) solid = nullptr;
    // The outer cells reach the half texel past the kept part that the kept part's cut reaches; the
    // quad's own sides are where its texture rectangle ends.
    auto columnEdge = [&](int c) {
        return std::clamp(c == 0 ? x0_ : c == cells.columns ? x1_ : float(keptX_ + c * size), s0, s1);
    };
    auto rowEdge = [&](int r) {
        return std::clamp(r == 0 ? y0_ : r == cells.rows ? y1_ : float(keptY_ + r * size), t0, t1);
    };
    auto kindAt = [&](int c, int r) {
        const PictureCells::Kind k = cells.at(c, r);
        return k == PictureCells::kSolid && !solid ? PictureCells::kMixed : k;
    };
    for (int r = 0; r < cells.rows; ++r) {
        const float ty0 = rowEdge(r), ty1 = rowEdge(r + 1);
        if (ty1 <= ty0) continue;
        // Runs of cells of one kind along the row, a rectangle each.
        for (int c = 0; c < cells.columns;) {
            const PictureCells::Kind kind = kindAt(c, r);
            int end = c + 1;
            while (end < cells.columns && kindAt(end, r) == kind) ++end;
            const float tx0 = columnEdge(c), tx1 = columnEdge(end);
            c = end;
            if (kind == PictureCells::kEmpty || tx1 <= tx0) continue;
            std::vector<Vertex>& out = kind == PictureCells::kSolid ? *solid : mixed;
            const Vertex v00 = corner(tx0, ty0), v10 = corner(tx1, ty0), v01 = corner(tx0, ty1),
                         v11 = corner(tx1, ty1);
            out.insert(out.end(), {v00, v10, v01, v10, v11, v01});
        }
    }
    return true;
}

void AtlasMapping::clipTriangles(const Vertex* v, size_t count, std::vector<Vertex>& inside,
                                 std::vector<Vertex>* outside) const {
    for (size_t i = 0; i + 3 <= count; i += 3) clipPolygon(v + i, 3, inside, outside);
}

void AtlasMapping::clipTriangles(const Vertex3* v, size_t count, std::vector<Vertex3>& inside,
                                 std::vector<Vertex3>* outside) const {
    for (size_t i = 0; i + 3 <= count; i += 3) clipPolygon(v + i, 3, inside, outside);
}

}  // namespace vx
