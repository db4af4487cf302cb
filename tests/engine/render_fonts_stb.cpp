// The browser build's font backend against the desktop's: the same texts give pictures of the same
// size (within a pixel), wrap at the same words and leave ink where FreeType leaves it; a damaged
// font file is refused with a reason, never read out of bounds. For both: a font whose metrics ask
// for a label larger than any picture is refused before its pixels are allocated, and a font file
// rewritten on disk after its face was opened does not bring the game down.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/render/font/freetype/FreeTypeRasterizer.h"
#include "engine/render/font/stbtruetype/StbTrueTypeRasterizer.h"
#include "support/TempDir.h"

namespace vx {
namespace {

// Renders the same strings with the FreeType and the stb_truetype backends and compares picture
// size and inked rows, not single pixels, since two rasterizers shade glyph edges differently. A
// second test gives the stb backend broken copies of the same font, kept in a temporary directory.
// Both tests read this path and skip themselves when it cannot be opened.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Counts the rows with at least one pixel whose alpha is above 128, so a row of faint edge pixels
// does not count; an empty picture gives 0.
int inkRows(const Image& img) {
    int rows = 0;
    for (int y = 0; y < img.height; ++y) {
        bool ink = false;
        for (int x = 0; x < img.width && !ink; ++x)
            ink = img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4 + 3] > 128;
        rows += ink;
    }
    return rows;
}

TEST(StbTrueTypeFonts, PicturesMatchFreeTypesInSizeAndInk) {
    if (!std::ifstream(kFont)) GTEST_SKIP() << "fonts-dejavu-core not installed";
    struct Case {
        const char* text;
        float size, wrap;
        TextAlignment align;
    };
    const Case cases[] = {
        {"AdColony ad Available", 35, 0, TextAlignment::Center},
        {"OK", 40, 0, TextAlignment::Left},
        {"A longer message that has to wrap over a few lines", 30, 300, TextAlignment::Center},
        {"two\nlines", 24, 0, TextAlignment::Right},
        {"Caf\xc3\xa9 \xe2\x98\x85", 20, 0, TextAlignment::Left},
    };
    FreeTypeRasterizer freetype;
    StbTrueTypeRasterizer stb;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style{c.size, c.wrap, c.align};
        Image a, b;
        std::string ea, eb;
        ASSERT_TRUE(freetype.render(kFont, c.text, style, a, ea)) << ea;
        ASSERT_TRUE(stb.render(kFont, c.text, style, b, eb)) << eb;
        // The slack grows with the width, as small differences in glyph advances add up along a
        // line: 300 pixels allow a difference of 7.
        EXPECT_NEAR(b.width, a.width, 1 + a.width / 50);
        EXPECT_NEAR(b.height, a.height, 1);
        EXPECT_NEAR(inkRows(b), inkRows(a), 2 + a.height / 20);
    }
}

TEST(StbTrueTypeFonts, DamagedFontsAreRefusedWithAReason) {
    if (!std::ifstream(kFont)) GTEST_SKIP() << "fonts-dejavu-core not installed";
    std::ifstream in(kFont, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    vxtest::TempDir dir;
    // Keeps the header at the front and cuts off the last two thirds, unlike text.ttf, which has
    // no font header at all.
    dir.write("truncated.ttf", bytes.substr(0, bytes.size() / 3));
    dir.write("text.ttf", "this is no font");
    dir.write("empty.ttf", "");
    StbTrueTypeRasterizer stb;
    // missing.ttf is never written, so it stands for a file that cannot be opened.
    for (const char* name : {"truncated.ttf", "text.ttf", "empty.ttf", "missing.ttf"}) {
        Image out;
        std::string error;
        EXPECT_FALSE(stb.render(dir.file(name), "Hello", TextStyle{}, out, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(out.width, 0) << name;
    }
}

// The offset of a TrueType table (its directory entry's offset field), 0 when missing.
size_t tableAt(const std::string& ttf, const char* tag) {
    auto u16 = [&](size_t at) { return size_t(uint8_t(ttf[at])) << 8 | uint8_t(ttf[at + 1]); };
    auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
    for (size_t i = 0, n = u16(4); i < n; ++i)
        if (ttf.compare(12 + 16 * i, 4, tag) == 0) return u32(12 + 16 * i + 8);
    return 0;
}

void put16(std::string& s, size_t at, unsigned v) {
    s[at] = char(v >> 8);
    s[at + 1] = char(v);
}

std::vector<std::unique_ptr<FontRasterizer>> bothRasterizers() {
    std::vector<std::unique_ptr<FontRasterizer>> both;
    both.push_back(std::make_unique<FreeTypeRasterizer>());
    both.push_back(std::make_unique<StbTrueTypeRasterizer>());
    return both;
}

TEST(Fonts, MetricsAskingForALabelLargerThanAnyPictureAreRefused) {
    if (!std::ifstream(kFont)) GTEST_SKIP() << "fonts-dejavu-core not installed";
    std::ifstream in(kFont, std::ios::binary);
    std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t head = tableAt(font, "head"), hhea = tableAt(font, "hhea"), hmtx = tableAt(font, "hmtx");
    ASSERT_TRUE(head && hhea && hmtx);
    // 64 units an em, every advance 32767 units: 9,216 pixels a letter at 18 pixels an em.
    put16(font, head + 18, 64);
    const size_t metrics = size_t(uint8_t(font[hhea + 34])) << 8 | uint8_t(font[hhea + 35]);
    for (size_t i = 0; i < metrics; ++i) put16(font, hmtx + 4 * i, 0x7fff);
    vxtest::TempDir dir;
    dir.write("wide.ttf", font);
    for (auto& rasterizer : bothRasterizers()) {
        Image out;
        std::string error;
        TextStyle style;
        style.fontSize = 18;
        EXPECT_FALSE(rasterizer->render(dir.file("wide.ttf"), "Hello", style, out, error))
            << typeid(*rasterizer).name() << " " << out.width << " x " << out.height;
        EXPECT_NE(error.find("larger than any picture may be"), std::string::npos) << error;
        EXPECT_TRUE(out.rgba.empty());
    }
}

TEST(Fonts, AFontFileCutOnDiskAfterOpeningStillRenders) {
    if (!std::ifstream(kFont)) GTEST_SKIP() << "fonts-dejavu-core not installed";
    std::ifstream in(kFont, std::ios::binary);
    const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    vxtest::TempDir dir;
    for (auto& rasterizer : bothRasterizers()) {
        dir.write("font.ttf", font);
        Image before, after;
        std::string error;
        ASSERT_TRUE(rasterizer->render(dir.file("font.ttf"), "a", TextStyle{}, before, error)) << error;
        // Rewritten in place, shorter: the glyphs not drawn yet lie past its new end.
        ASSERT_EQ(::truncate(dir.file("font.ttf").c_str(), 0), 0);
        EXPECT_TRUE(
            rasterizer->render(dir.file("font.ttf"), "Wq\xc3\xa9\xe2\x82\xac 9", TextStyle{}, after, error))
            << error;
        EXPECT_GT(after.width, before.width);
    }
}

}  // namespace
}  // namespace vx
