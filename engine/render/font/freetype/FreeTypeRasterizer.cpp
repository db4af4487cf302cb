/*
 * Renders a UTF-8 string into an RGBA picture with FreeType. A render call finds or opens the face
 * for the font path, sets its pixel size, has layoutText break the text into lines through a
 * measuring callback, then sizes the picture and writes the glyphs' coverage into its alpha.
 * Positions stay in 26.6 fixed point, 64 units to a pixel, until a glyph is placed. The size is a
 * property of the cached face, so it is set again on each call before anything is measured.
 */
#include "engine/render/font/freetype/FreeTypeRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/font/TextLayout.h"

namespace vx {

FreeTypeRasterizer::FreeTypeRasterizer() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) == 0) library_ = lib;
}

FreeTypeRasterizer::~FreeTypeRasterizer() {
    // Faces go before the library, since FT_Done_FreeType would free the open ones itself. Their
    // byte buffers are still alive here: faces_ is destroyed after this body.
    for (auto& [path, face] : faces_) FT_Done_Face(static_cast<FT_Face>(face.face));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool FreeTypeRasterizer::render(const std::string& fontPath, const std::string& utf8, const TextStyle& style,
                                Image& out, std::string& error) {
    out = Image{};
    if (!library_) {
        error = "FreeType failed to start";
        return false;
    }
    FT_Face face = nullptr;
    auto it = faces_.find(fontPath);
    if (it != faces_.end()) {
        face = static_cast<FT_Face>(it->second.face);
    } else {
        Face opened;
        // A font that fails to open is not entered in faces_, so the next call reads the file
        // again.
        if (!readFontFile(fontPath, opened.bytes, error)) return false;
        if (FT_New_Memory_Face(static_cast<FT_Library>(library_), opened.bytes.data(),
                               FT_Long(opened.bytes.size()), 0, &face) != 0 ||
            !face) {
            error = "not a font FreeType can read";
            return false;
        }
        if (!FT_IS_SCALABLE(face)) {
            // Closed by hand: Face holds a plain pointer, and its destructor frees just the bytes.
            FT_Done_Face(face);
            error = "not a scalable font";
            return false;
        }
        opened.face = face;
        faces_.emplace(fontPath, std::move(opened));  // the vector's buffer moves with it, unchanged
    }
    const float size = std::clamp(style.fontSize, 1.0f, 1024.0f);
    // A width of 0 means the same as the height. A size of 12.5 is set as 13.
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::lround(size))) != 0) {
        error = "cannot set the font size";
        return false;
    }
    const bool kerning = FT_HAS_KERNING(face);

    auto advanceOf = [&](char32_t c) -> long {
        // A character that fails to load measures 0, matching the drawing loop, which skips its
        // advance too.
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) return 0;
        return face->glyph->advance.x;
    };
    auto kern = [&](char32_t a, char32_t b) -> long {
        if (!kerning) return 0;
        FT_Vector k{};
        FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b), FT_KERNING_DEFAULT, &k);
        return k.x;
    };
    auto measure = [&](const std::vector<char32_t>& cs) {
        long w = 0;
        for (size_t i = 0; i < cs.size(); ++i) w += advanceOf(cs[i]) + (i ? kern(cs[i - 1], cs[i]) : 0);
        return w;
    };

    const long maxWidth = style.wrapWidth > 0 ? long(style.wrapWidth * 64) : 0;
    const std::vector<TextLine> lines = layoutText(utf8, maxWidth, measure);

    const long lineHeight = face->size->metrics.height;
    const long ascender = face->size->metrics.ascender;
    long widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    // Part pixels round up: a widest line of 650 units gives (650 + 63) / 64 = 11 pixels.
    const long long wide = maxWidth ? (long long)std::ceil(style.wrapWidth) : ((long long)widest + 63) / 64;
    const long long high = ((long long)lineHeight * (long long)lines.size() + 63) / 64;
    if (wide <= 0 || high <= 0) {
        out = Image{};
        return true;  // nothing to show
    }
    if (!labelFits(wide, high, error)) return false;
    const int width = int(wide), height = int(high);
    out.width = width;
    out.height = height;
    out.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    // White with zero alpha; the glyphs below change alpha alone.
    for (size_t p = 0; p < out.rgba.size(); p += 4) out.rgba[p] = out.rgba[p + 1] = out.rgba[p + 2] = 255;

    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        long penX = 0;
        // In a picture 100 pixels wide, a line of 4000 units leaves 2400, so a centred line starts
        // at 1200. A line wider than the picture gives a negative start and is clipped below.
        const long free = long(width) * 64 - line.width;
        if (style.alignment == TextAlignment::Center)
            penX = free / 2;
        else if (style.alignment == TextAlignment::Right)
            penX = free;
        const long baseline = ascender + lineHeight * long(li);
        for (size_t i = 0; i < line.chars.size(); ++i) {
            if (i) penX += kern(line.chars[i - 1], line.chars[i]);
            if (FT_Load_Char(face, line.chars[i], FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            const int x0 = int(penX / 64) + g->bitmap_left;
            const int y0 = int(baseline / 64) - g->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row) {
                const int y = y0 + int(row);
                if (y < 0 || y >= height) continue;
                for (unsigned col = 0; col < bm.width; ++col) {
                    const int x = x0 + int(col);
                    if (x < 0 || x >= width) continue;
                    uint8_t cov = bm.buffer[long(row) * bm.pitch + long(col)];
                    uint8_t& a = out.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3];
                    // Where neighbouring glyphs overlap, the stronger coverage wins, so a faint
                    // edge cannot erase a solid stroke.
                    a = std::max(a, cov);
                }
            }
            penX += g->advance.x;
        }
    }
    return true;
}

}  // namespace vx
