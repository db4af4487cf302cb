#pragma once
// The part of a picture that has pixels, and that part cut out with a ring round it, for packing
// pictures into shared atlas pages without their empty margins.
#include <cstdint>
#include <vector>

#include "engine/platform/Image.h"

namespace vx {

// A rectangle of pixels, top-left origin.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// The smallest rectangle outside which every byte of the picture is zero (transparent black, which
// no blend draws anything with where a transparent source leaves the target as it was). A picture
// with no pixel at all keeps one (0, 0), so every picture keeps something.
PixelRect keptRect(const Image& image);

// Whether every pixel's alpha is 255 (false for an empty picture).
bool everyPixelOpaque(const Image& image);

// The smallest rectangle holding every pixel whose alpha is below 255 (width 0: none).
PixelRect seeThroughRect(const Image& image);

// The smallest rectangle holding both (a rectangle of width or height 0 holds nothing).
PixelRect unite(const PixelRect& a, const PixelRect& b);
// The pixels both hold (width and height 0 when none).
PixelRect intersection(const PixelRect& a, const PixelRect& b);

// The pixels of `rect` with a ring of `ring` pixels round it; each ring pixel is the picture's
// pixel nearest to it, which is what a texture clamped to its edge samples there.
Image cutWithRing(const Image& image, const PixelRect& rect, int ring);

// A large picture's kept part in square cells, so it can be drawn without the cells it has nothing
// in, and without blending where it hides what is beneath. A cell's kind holds for every texel
// linear filtering may read for a point in it: the cell's own and one texel round them.
struct PictureCells {
    enum Kind : uint8_t { kEmpty, kMixed, kSolid };  // solid: every alpha 255; empty: every byte 0
    static constexpr int kSize = 32;                 // texels a side
    static constexpr int kFromTexels = 256 * 256;    // smaller kept parts are drawn whole
    // Solid cells are worth drawing on their own (a draw call more, as blending differs) only when
    // they add up to this much: a quarter of a 768 x 1024 window.
    static constexpr size_t kSolidOnItsOwn = 192 * 1024;
    int columns = 0, rows = 0;
    size_t solidTexels = 0;
    std::vector<uint8_t> kinds;  // row by row, the top row first
    bool empty() const { return kinds.empty(); }
    Kind at(int column, int row) const { return Kind(kinds[size_t(row) * size_t(columns) + size_t(column)]); }
};

// The cells of the kept part `kept` from its cut (cutWithRing with `ring` >= 1); none when the
// kept part is smaller than PictureCells::kFromTexels.
PictureCells classifyCells(const Image& cut, const PixelRect& kept, int ring);

// The whole picture again from a cut: `size` pixels, zero outside `rect`, the cut's inside at
// `rect` (the inverse of cutWithRing for a rect from keptRect).
Image uncut(const Image& cut, const PixelRect& rect, int ring, int width, int height);

}  // namespace vx
