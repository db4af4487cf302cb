#pragma once
// The part of a picture that has pixels, and that part cut out with a ring round it, for packing
// pictures into shared atlas pages without their empty margins.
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

// The pixels of `rect` with a ring of `ring` pixels round it; each ring pixel is the picture's
// pixel nearest to it, which is what a texture clamped to its edge samples there.
Image cutWithRing(const Image& image, const PixelRect& rect, int ring);

// The whole picture again from a cut: `size` pixels, zero outside `rect`, the cut's inside at
// `rect` (the inverse of cutWithRing for a rect from keptRect).
Image uncut(const Image& cut, const PixelRect& rect, int ring, int width, int height);

}  // namespace vx
