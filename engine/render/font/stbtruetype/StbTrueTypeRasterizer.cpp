/*
 * Renders a UTF-8 string into an RGBA picture with stb_truetype. The first use of a path reads the
 * file, checks its table directory and keeps the parsed font; later calls go straight to layout.
 * Advances and kerning are scaled from font units and rounded to whole pixels, and the same two
 * callbacks serve measuring and drawing, so a line is drawn as wide as it was measured. The
 * picture starts white and transparent, and glyph coverage goes into its alpha.
 */
#include "engine/render/font/stbtruetype/StbTrueTypeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/font/TextLayout.h"

// Private to this unit; the parts of stb_truetype it does not call are not warned about.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace vx {

namespace {

// Reads four bytes, highest first: 00 00 01 2C is 300. There is no bounds check, so the caller
// must know that at + 3 is inside the data.
uint32_t be32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | uint32_t(d[at + 3]);
}

// stb_truetype trusts the file: it reads tables wherever their directory says. Check that every
// table the directory names lies inside the file before handing it over, so a truncated or damaged
// font is refused instead of read out of bounds.
bool tablesInside(const std::vector<uint8_t>& d, int offset) {
    const size_t base = size_t(offset);
    if (base + 12 > d.size()) return false;
    // The header is 12 bytes with the table count at byte 4, and each directory entry takes 16. A
    // font at offset 0 with 10 tables needs at least 172 bytes.
    const size_t tables = size_t(d[base + 4]) << 8 | d[base + 5];
    if (tables == 0 || base + 12 + tables * 16 > d.size()) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = base + 12 + i * 16;
        // An entry holds tag, checksum, offset and length, hence 8 and 12. The sum is taken in 64
        // bits because two large 32-bit values could wrap round and pass the test.
        const uint64_t start = be32(d, entry + 8), length = be32(d, entry + 12);
        if (start + length > d.size()) return false;
    }
    return true;
}

// Whole pixels in 26.6 fixed point: FreeType's hinted advances and kerning are grid-fitted so.
long wholePixels(float v) {
    // For example 7.4 pixels become 7 * 64 = 448.
    return std::lround(v) * 64;
}

}  // namespace

// info points into bytes, so the buffer must not be changed or freed while info is in use. The map
// holds each Face by unique_ptr, which keeps its address fixed.
struct StbTrueTypeRasterizer::Face {
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
};

// Defined here, where Face is complete: unique_ptr needs the full type to delete it.
StbTrueTypeRasterizer::StbTrueTypeRasterizer() = default;
StbTrueTypeRasterizer::~StbTrueTypeRasterizer() = default;

// Returns true with an empty picture when there is nothing to show. On false, out is empty as
// well, because its size is set after the last check that can fail.
bool StbTrueTypeRasterizer::render(const std::string& fontPath, const std::string& utf8,
                                   const TextStyle& style, Image& out, std::string& error) {
    out = Image{};
    auto it = faces_.find(fontPath);
    if (it == faces_.end()) {
        auto face = std::make_unique<Face>();
        if (!readFontFile(fontPath, face->bytes, error)) return false;
        const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
        // The order matters: a negative offset must be refused before tablesInside turns it into a
        // size_t, and the directory must be checked before stbtt_InitFont follows it.
        if (offset < 0 || !tablesInside(face->bytes, offset) ||
            !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
            error = "not a font stb_truetype can read";
            return false;
        }
        it = faces_.emplace(fontPath, std::move(face)).first;
    }
    const stbtt_fontinfo& font = it->second->info;
    // The size is pixels per em, as FreeType's pixel size is.
    const float size = std::clamp(style.fontSize, 1.0f, 1024.0f);
    // With 1000 units to the em and a size of 20, scale is 0.02; an advance of 556 units is then
    // 11.12 pixels, rounded to 11.
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, float(std::lround(size)));

    auto advanceOf = [&](char32_t c) -> long {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, int(c), &advance, &bearing);
        return wholePixels(float(advance) * scale);
    };
    auto kern = [&](char32_t a, char32_t b) -> long {
        return wholePixels(float(stbtt_GetCodepointKernAdvance(&font, int(a), int(b))) * scale);
    };
    auto measure = [&](const std::vector<char32_t>& cs) {
        long w = 0;
        for (size_t i = 0; i < cs.size(); ++i) w += advanceOf(cs[i]) + (i ? kern(cs[i - 1], cs[i]) : 0);
        return w;
    };
    const long maxWidth = style.wrapWidth > 0 ? long(style.wrapWidth * 64) : 0;
    const std::vector<TextLine> lines = layoutText(utf8, maxWidth, measure);

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    // FreeType rounds the scaled metrics to whole pixels; so do we, for the same picture sizes.
    const long ascender = long(std::ceil(float(ascent) * scale)) * 64;
    // Descent is negative below the baseline, so subtracting it adds height: 900, -250 and a gap
    // of 50 at scale 0.02 give 24 pixels.
    const long lineHeight = long(std::lround(float(ascent - descent + gap) * scale)) * 64;
    long widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    const long long wide = maxWidth ? (long long)std::ceil(style.wrapWidth) : ((long long)widest + 63) / 64;
    const long long high = ((long long)lineHeight * (long long)lines.size() + 63) / 64;
    if (wide <= 0 || high <= 0) return true;  // nothing to show
    if (!labelFits(wide, high, error)) return false;
    const int width = int(wide), height = int(high);
    out.width = width;
    out.height = height;
    out.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    for (size_t p = 0; p < out.rgba.size(); p += 4) out.rgba[p] = out.rgba[p + 1] = out.rgba[p + 2] = 255;

    std::vector<uint8_t> glyph;
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        long penX = 0;
        const long free = long(width) * 64 - line.width;
        if (style.alignment == TextAlignment::Center)
            penX = free / 2;
        else if (style.alignment == TextAlignment::Right)
            penX = free;
        const long baseline = ascender + lineHeight * long(li);
        for (size_t i = 0; i < line.chars.size(); ++i) {
            if (i) penX += kern(line.chars[i - 1], line.chars[i]);
            const int cp = int(line.chars[i]);
            // Centring can leave the pen between pixels: 192 free units start it at 96, which is
            // pixel 1 plus a shift of 0.5. For a negative pen, / and % both truncate towards zero,
            // so the two parts still add up.
            const float shiftX = float(penX % 64) / 64.0f;
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBoxSubpixel(&font, cp, scale, scale, shiftX, 0, &x0, &y0, &x1, &y1);
            const int gw = x1 - x0, gh = y1 - y0;
            // A blank such as a space has an empty box and draws nothing. The pen still advances
            // below, whether or not a bitmap was made.
            if (gw > 0 && gh > 0 && gw <= 4096 && gh <= 4096) {
                glyph.assign(size_t(gw) * size_t(gh), 0);
                stbtt_MakeCodepointBitmapSubpixel(&font, glyph.data(), gw, gh, gw, scale, scale, shiftX, 0,
                                                  cp);
                const int left = int(penX / 64) + x0;
                // The box is measured downwards from the baseline, so y0 is normally negative and
                // is added, where FreeType's bitmap_top is subtracted.
                const int top = int(baseline / 64) + y0;
                for (int row = 0; row < gh; ++row) {
                    const int y = top + row;
                    if (y < 0 || y >= height) continue;
                    for (int col = 0; col < gw; ++col) {
                        const int x = left + col;
                        if (x < 0 || x >= width) continue;
                        uint8_t& a = out.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3];
                        a = std::max(a, glyph[size_t(row) * size_t(gw) + size_t(col)]);
                    }
                }
            }
            penX += advanceOf(line.chars[i]);
        }
    }
    return true;
}

}  // namespace vx
