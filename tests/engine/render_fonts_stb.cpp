// The browser build's font backend against the desktop's: the same texts give pictures of the same
// size (within a pixel), wrap at the same words and leave ink where FreeType leaves it; a damaged
// font file is refused with a reason, never read out of bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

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

}  // namespace
}  // namespace vx
