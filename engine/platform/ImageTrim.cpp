/*
 * Finds the part of a picture worth storing, cuts it out with a border, sorts its cells by opacity
 * and can put it back in place. keptRect gives the rectangle that cutWithRing copies;
 * classifyCells and uncut must then be given that same rectangle and ring, since the cut does not
 * record them. Rectangles are half-open, and one without width or height counts as empty. The
 * functions share no state.
 */
#include "engine/platform/ImageTrim.h"

#include <algorithm>
#include <cstring>

namespace vx {

namespace {

// Tests the pixels from x0 up to, but not including, x1.
bool rowEmpty(const uint8_t* row, int x0, int x1) {
    for (const uint8_t* p = row + size_t(x0) * 4; p < row + size_t(x1) * 4; ++p)
        if (*p) return false;
    return true;
}

// Colour counts as well as alpha: a fully transparent pixel with leftover colour is not empty, so
// trimming never loses it.
bool pixelEmpty(const uint8_t* p) {
    return (p[0] | p[1] | p[2] | p[3]) == 0;
}

}  // namespace

PixelRect keptRect(const Image& image) {
    if (image.empty()) return {};
    const int w = image.width, h = image.height;
    const size_t stride = size_t(w) * 4;
    const uint8_t* data = image.rgba.data();
    int top = 0, bottom = h;
    while (top < h && rowEmpty(data + size_t(top) * stride, 0, w)) ++top;
    // A picture of nothing but zero bytes keeps one pixel, so its cut is never of zero size; the
    // empty rectangle is left to images without pixels.
    if (top == h) return {0, 0, 1, 1};
    while (bottom > top && rowEmpty(data + size_t(bottom - 1) * stride, 0, w)) --bottom;
    // The bounds start crossed and only widen, and each row is searched only outside what is
    // already kept. In a picture 10 wide, a row with pixels 4 and 5 set gives left 4 and right 6;
    // the next row then looks at 0 to 3 and 9 to 6 only. The top row is known not to be empty, so
    // the bounds end up uncrossed.
    int left = w, right = 0;
    for (int y = top; y < bottom; ++y) {
        const uint8_t* row = data + size_t(y) * stride;
        int x = 0;
        while (x < left && pixelEmpty(row + size_t(x) * 4)) ++x;
        left = std::min(left, x);
        int r = w;
        while (r > right && pixelEmpty(row + size_t(r - 1) * 4)) --r;
        right = std::max(right, r);
    }
    return {left, top, right - left, bottom - top};
}

bool everyPixelOpaque(const Image& image) {
    if (image.empty()) return false;
    const uint8_t* p = image.rgba.data();
    const uint8_t* end = p + image.rgba.size();
    // No early way out per pixel: a branch-free AND over a row lets the compiler go wide.
    const size_t rowBytes = size_t(image.width) * 4;
    for (; p < end; p += rowBytes) {
        // The AND of all alphas stays 255 only if each is 255; the exit is taken once per row.
        uint8_t all = 255;
        for (size_t i = 3; i < rowBytes; i += 4) all &= p[i];
        if (all != 255) return false;
    }
    return true;
}

PixelRect seeThroughRect(const Image& image) {
    if (image.empty()) return {};
    const int w = image.width;
    int x0 = w, y0 = image.height, x1 = 0, y1 = 0;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.rgba.data() + size_t(y) * size_t(w) * 4;
        // Most rows of a cover are opaque throughout: one branch-free pass tells so, and only the
        // other rows are searched from both ends.
        uint8_t all = 255;
        for (int x = 0; x < w; ++x) all &= row[size_t(x) * 4 + 3];
        if (all == 255) continue;
        // Neither search needs a bounds check, as the row is known to hold an alpha below 255.
        // Alphas 255, 255, 90, 255 stop both at index 2, giving columns 2 up to 3.
        int first = 0, last = w - 1;
        while (row[size_t(first) * 4 + 3] == 255) ++first;
        while (row[size_t(last) * 4 + 3] == 255) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y);
        // Rows come in rising order, so the last one found sets the bottom edge.
        y1 = y + 1;
    }
    return x1 > x0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle must not stretch the result towards its position, so the other one is
    // returned alone.
    if (a.width <= 0 || a.height <= 0) return b.width > 0 && b.height > 0 ? b : PixelRect{};
    if (b.width <= 0 || b.height <= 0) return a;
    // The smallest box round both, gaps included: {0, 0, 2, 2} and {5, 5, 1, 1} give {0, 0, 6, 6}.
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only share an edge do not intersect: {0, 0, 4, 4} and {4, 0, 4, 4} give x0 =
    // x1 = 4.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PictureCells classifyCells(const Image& cut, const PixelRect& kept, int ring) {
    PictureCells cells;
    const int s = PictureCells::kSize;
    // Without a ring the look one texel past a cell would leave the cut. Small pictures, and a cut
    // whose size does not match, get no cells at all.
    if (ring < 1 || size_t(kept.width) * size_t(kept.height) < size_t(PictureCells::kFromTexels) ||
        cut.width != kept.width + 2 * ring || cut.height != kept.height + 2 * ring)
        return cells;
    // Rounded up, so a kept width of two cells and one texel gives three columns, the last one
    // texel wide.
    cells.columns = (kept.width + s - 1) / s;
    cells.rows = (kept.height + s - 1) / s;
    cells.kinds.resize(size_t(cells.columns) * size_t(cells.rows));
    const size_t stride = size_t(cut.width) * 4;
    for (int row = 0; row < cells.rows; ++row)
        for (int column = 0; column < cells.columns; ++column) {
            // The cell's texels and one round them, in the cut (whose ring holds the ones outside).
            const int x0 = column * s - 1 + ring, x1 = std::min((column + 1) * s, kept.width) + 1 + ring;
            // With ring 1 the first cell starts at row 0 of the cut, the ring itself. The last
            // cell ends one row past the kept part, still inside the cut as ring is at least 1.
            const int y0 = row * s - 1 + ring, y1 = std::min((row + 1) * s, kept.height) + 1 + ring;
            uint8_t any = 0, alpha = 255;
            for (int y = y0; y < y1; ++y) {
                const uint8_t* p = cut.rgba.data() + size_t(y) * stride + size_t(x0) * 4;
                for (int x = x0; x < x1; ++x, p += 4) {
                    any |= uint8_t(p[0] | p[1] | p[2] | p[3]);
                    alpha &= p[3];
                }
            }
            // Opacity is tested first, because a solid cell has set bits too. One translucent
            // neighbour makes an otherwise opaque cell mixed.
            const PictureCells::Kind kind = alpha == 255 ? PictureCells::kSolid
                                            : any        ? PictureCells::kMixed
                                                         : PictureCells::kEmpty;
            cells.kinds[size_t(row) * size_t(cells.columns) + size_t(column)] = kind;
            // Subtracting 2 takes the border off again, so texels shared with neighbouring cells
            // are not counted twice.
            if (kind == PictureCells::kSolid) cells.solidTexels += size_t(x1 - x0 - 2) * size_t(y1 - y0 - 2);
        }
    return cells;
}

// Where the ring reaches beyond the picture it repeats the nearest edge pixel; elsewhere it holds
// the real neighbours of the rectangle. An empty image gives a zeroed cut of the full size.
Image cutWithRing(const Image& image, const PixelRect& rect, int ring) {
    Image out;
    out.width = rect.width + 2 * ring;
    out.height = rect.height + 2 * ring;
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    if (image.empty()) return out;
    const size_t stride = size_t(image.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        const int sy = std::clamp(rect.y - ring + y, 0, image.height - 1);
        const uint8_t* src = image.rgba.data() + size_t(sy) * stride;
        uint8_t* dst = out.rgba.data() + size_t(y) * size_t(out.width) * 4;
        // The run inside the picture in one copy, the clamped ends pixel by pixel.
        const int first = rect.x - ring;
        // For a rectangle covering a picture 4 wide with ring 2, first is -2, inFrom 2 and inTo 6:
        // columns 0 and 1 repeat pixel 0, 2 to 5 are copied, and 6 and 7 repeat pixel 3.
        const int inFrom = std::max(0, -first), inTo = std::min(out.width, image.width - first);
        for (int x = 0; x < inFrom; ++x) std::memcpy(dst + size_t(x) * 4, src, 4);
        if (inTo > inFrom)
            std::memcpy(dst + size_t(inFrom) * 4, src + size_t(first + inFrom) * 4,
                        size_t(inTo - inFrom) * 4);
        // inTo is negative when the cut starts far enough right of the picture; the max then makes
        // the fill begin at column 0.
        for (int x = std::max(inTo, inFrom); x < out.width; ++x)
            std::memcpy(dst + size_t(x) * 4, src + size_t(image.width - 1) * 4, 4);
    }
    return out;
}

// Undoes cutWithRing for a rectangle from keptRect exactly, since all pixels outside that were
// zero. The rectangle must lie within width and height; nothing here checks it.
Image uncut(const Image& cut, const PixelRect& rect, int ring, int width, int height) {
    Image out;
    out.width = width;
    out.height = height;
    out.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    for (int y = 0; y < rect.height; ++y) {
        // Skips the ring above and to the left: with ring 2, kept row 0 starts at row 2, column 2
        // of the cut.
        const uint8_t* src = cut.rgba.data() + (size_t(y + ring) * size_t(cut.width) + size_t(ring)) * 4;
        std::memcpy(out.rgba.data() + (size_t(rect.y + y) * size_t(width) + size_t(rect.x)) * 4, src,
                    size_t(rect.width) * 4);
    }
    return out;
}

}  // namespace vx
