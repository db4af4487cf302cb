// Fonts found by name through the search paths, the default font, wrapping and alignment.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/FileSystem.h"
#include "engine/render/font/FontLibrary.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx {
namespace {

// The regular face serves as the default font, and the bold one is copied under another name. A
// lookup that finds the copy therefore returns a different path from one that falls back.
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool exists(const char* p) {
    return std::ifstream(p).good();
}

void copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
}

// Columns (x) holding any ink in rows [y0, y1).
std::pair<int, int> inkColumns(const Image& img, int y0, int y1) {
    // Starts as an empty range, so the first inked pixel sets both ends. Rows without ink return
    // {width, -1}, with lo above hi. Ink means an alpha over 64, which leaves out faint edge
    // pixels.
    int lo = img.width, hi = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4 + 3] > 64) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping here also keeps the test body from running, while TearDown still runs.
        if (!exists(kDejaVu) || !exists(kDejaVuBold)) GTEST_SKIP() << "fonts-dejavu-core not installed";
        copyFile(kDejaVuBold, dir.file("angrybirdsregular.ttf"));
        dir.write("broken.ttf", "this is no font");
        FileSystem::instance().setSearchPaths({dir.path()});
        FontLibrary::setDefaultFontPath(kDejaVu);
        FontLibrary::resetLog();
    }
    // The search paths belong to a shared instance, so they are emptied here, before the member
    // `dir` is destroyed.
    void TearDown() override { FileSystem::instance().setSearchPaths({}); }
    vxtest::TempDir dir;
};

TEST_F(FontTest, NamesResolveThroughSearchPathsElseTheDefaultWithOneLogLine) {
    vxtest::LogCapture log;
    EXPECT_EQ(FontLibrary::resolve("angrybirdsregular"), dir.file("angrybirdsregular.ttf"));
    EXPECT_EQ(FontLibrary::resolve("angrybirdsregular.ttf"), dir.file("angrybirdsregular.ttf"));
    // Checked before the unknown name is tried, so it proves that both successful lookups were
    // silent.
    EXPECT_EQ(log.records().size(), 0u);
    EXPECT_EQ(FontLibrary::resolve("Marker Felt"), kDejaVu);
    // Repeated on purpose: the count of 1 below covers both calls, so a second fallback for the
    // same name must add no line.
    EXPECT_EQ(FontLibrary::resolve("Marker Felt"), kDejaVu);
    EXPECT_EQ(log.count("Marker Felt"), 1u);
}

TEST_F(FontTest, BrokenFontFileFallsBackToTheDefault) {
    vxtest::LogCapture log;
    Image img;
    // The name resolves to a file that exists, so the fallback has to come from failing to load
    // it, not from failing to find it.
    EXPECT_TRUE(FontLibrary::renderText("broken", "Hi", {20, 0, TextAlignment::Left}, img));
    EXPECT_GT(img.width, 0);
    EXPECT_EQ(log.count("broken.ttf"), 1u);
}

TEST_F(FontTest, TextIsWhiteInkOnTransparentAndGrowsWithSize) {
    Image small, big;
    ASSERT_TRUE(FontLibrary::renderText("angrybirdsregular", "Play", {20, 0, TextAlignment::Left}, small));
    ASSERT_TRUE(FontLibrary::renderText("angrybirdsregular", "Play", {40, 0, TextAlignment::Left}, big));
    // Twice the size should give about twice the extent; asking for more than 1.5 times leaves
    // room for rounding. A small width of 41 needs a big one above 61.
    EXPECT_GT(big.width, small.width * 3 / 2);
    EXPECT_GT(big.height, small.height * 3 / 2);
    EXPECT_EQ(small.rgba[0], 255);
    EXPECT_EQ(small.rgba[3], 0);  // corner: no ink
    auto [lo, hi] = inkColumns(small, 0, small.height);
    EXPECT_LT(lo, hi);
}

TEST_F(FontTest, WrapsToTheWidthAndAlignsEachLine) {
    struct Case {
        TextAlignment align;
        const char* name;
    };
    const Case cases[] = {
        {TextAlignment::Left, "left"}, {TextAlignment::Center, "centre"}, {TextAlignment::Right, "right"}};
    Image one;
    ASSERT_TRUE(FontLibrary::renderText("", "aa", {24, 0, TextAlignment::Left}, one));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image img;
        ASSERT_TRUE(FontLibrary::renderText("", "aa bb cc dd", {24, 200, c.align}, img));
        EXPECT_EQ(img.width, 200);
        Image narrow;
        // Size 24 in a width of 40 leaves room for one word but not two, hence four lines.
        ASSERT_TRUE(FontLibrary::renderText("", "aa bb cc dd", {24, 40, c.align}, narrow));
        EXPECT_EQ(narrow.height, one.height * 4);  // one word per line
        auto [lo, hi] = inkColumns(narrow, 0, one.height);
        // `hi` is the last inked column itself, hence the extra 1: width 40 with hi 30 leaves 9
        // empty columns.
        const int leftGap = lo, rightGap = narrow.width - 1 - hi;
        switch (c.align) {
            case TextAlignment::Left:
                EXPECT_LE(leftGap, 3);
                EXPECT_GT(rightGap, 6);
                break;
            case TextAlignment::Right:
                EXPECT_LE(rightGap, 3);
                EXPECT_GT(leftGap, 6);
                break;
            case TextAlignment::Center:
                EXPECT_NEAR(leftGap, rightGap, 3);
                break;
        }
    }
    Image hard;
    // With no wrap width, only the newlines can split the text.
    ASSERT_TRUE(FontLibrary::renderText("", "a\nb\nc", {24, 0, TextAlignment::Left}, hard));
    EXPECT_EQ(hard.height, one.height * 3);
}

TEST_F(FontTest, OddTextDoesNotBreakTheRasterizer) {
    // Covers empty text, invalid bytes with a cut-off sequence at the end, a valid multi-byte
    // character, spaces alone, and a word with no place to break.
    for (const char* text : {"", "\xff\xfe broken utf-8 \xc3", "\xe2\x82\xac 5", "                    ",
                             "averyveryverylongword"}) {
        Image img;
        EXPECT_TRUE(FontLibrary::renderText("", text, {18, 50, TextAlignment::Center}, img)) << text;
    }
}

}  // namespace
}  // namespace vx
