// Texture cache by file name, PNG save and load with alpha, and screenshots of the frame.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/RenderFrontEnd.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

// Loads small pictures from a temporary directory through the shared texture cache and checks what
// is kept, counted, logged and released. Each cache test starts with an emptied cache and a search
// path to its own directory, which holds two good pictures and one with a PNG signature but no
// valid content. The cache, search paths and autorelease pool outlive a test, so teardown clears
// them. The screenshot tests compare a saved file with the frame that was drawn, and check that a
// failed save leaves no file.
class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileSystem::instance().setSearchPaths({dir.path()});
        FileSystem::instance().resetMissingLog();
        // A texture left under the same name by an earlier test would be returned in place of the
        // file written below.
        TextureCache::instance().removeAllTextures();
        Image a = solidImage(4, 2, {255, 0, 0, 255});
        Image b = solidImage(8, 8, {0, 255, 0, 128});
        ASSERT_TRUE(savePng(a, dir.file("a.png")));
        ASSERT_TRUE(savePng(b, dir.file("b.png")));
        dir.write("broken.png", "\x89PNG\r\n\x1a\nnot really");
    }
    void TearDown() override {
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        FileSystem::instance().setSearchPaths({});
    }
    vxtest::TempDir dir;
};

TEST_F(TextureCacheTest, LoadsOnceAndReusesByName) {
    auto& cache = TextureCache::instance();
    Texture2D* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->pixelsWide(), 4);
    EXPECT_EQ(a->pixelsHigh(), 2);
    EXPECT_EQ(cache.addImage("a.png"), a);
    EXPECT_EQ(cache.addImage(dir.file("a.png")), a);  // the full path is the same file
    EXPECT_EQ(cache.textureForKey("a.png"), a);
    ASSERT_NE(cache.addImage("b.png"), nullptr);
    EXPECT_EQ(cache.count(), 2u);
    // Four bytes a pixel: 32 for a.png plus 256 for b.png, 288 in all; the repeated loads add
    // nothing.
    EXPECT_EQ(cache.totalBytes(), size_t(4 * 2 * 4 + 8 * 8 * 4));
}

TEST_F(TextureCacheTest, MissingOrCorruptFilesGiveNullAndOneLogLine) {
    vxtest::LogCapture log;
    for (const char* name : {"nothing.png", "broken.png"}) {
        SCOPED_TRACE(name);
        log.clear();
        EXPECT_EQ(TextureCache::instance().addImage(name), nullptr);
        EXPECT_EQ(log.count(name), 1u);
    }
    EXPECT_EQ(TextureCache::instance().count(), 0u);
}

TEST_F(TextureCacheTest, RemovalKeepsTexturesOthersHold) {
    auto& cache = TextureCache::instance();
    RefPtr<Texture2D> held(cache.addImage("a.png"));
    cache.addImage("b.png");
    // The pool's references must go first, or b.png would still count as used in the next step.
    AutoreleasePool::instance().drain();

    cache.removeUnusedTextures();  // b is held only by the cache
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.textureForKey("b.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("a.png"), held.get());

    cache.removeTextureForKey("a.png");
    EXPECT_EQ(cache.count(), 0u);
    // The one reference left is held's own: the cache gave up its reference with the key, and the
    // pool was drained above.
    EXPECT_EQ(held->referenceCount(), 1u);  // the holder keeps a working texture
    EXPECT_EQ(held->pixelsWide(), 4);

    cache.addImage("a.png");
    cache.addImage("b.png");
    cache.removeAllTextures();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.totalBytes(), 0u);
}

TEST_F(TextureCacheTest, MemoryReportListsEveryTextureAndTheTotal) {
    auto& cache = TextureCache::instance();
    cache.addImage("a.png");
    cache.addImage("b.png");
    // Capturing starts after the loads, so only the report's own lines are counted.
    vxtest::LogCapture log;
    cache.dumpCachedTextureInfo();
    EXPECT_EQ(log.count("\"a.png\""), 1u);
    EXPECT_EQ(log.count("\"b.png\""), 1u);
    EXPECT_EQ(log.count("2 textures"), 1u);
}

TEST_F(TextureCacheTest, PngRoundTripKeepsAlpha) {
    Image pic = solidImage(3, 2, {10, 20, 30, 40});
    // Pixel 5 is row 1, column 2 of the 3 x 2 picture, so its alpha is byte 23. The other pixels
    // keep alpha 40, where a trip through premultiplied 8-bit colour would show: red 10 would
    // become 2, then 13.
    pic.rgba[4 * 5 + 3] = 255;  // one opaque pixel, bottom right
    ASSERT_TRUE(savePng(pic, dir.file("round.png")));
    Image back;
    ASSERT_TRUE(loadImageFile("round.png", back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, pic.rgba);
}

class ScreenshotTest : public GLTest {
  protected:
    vxtest::TempDir dir;
};

TEST_F(ScreenshotTest, FrameSavedAsPngReadsBackTheSamePixels) {
    // The relative name given to saveFrame is resolved here, so the file can be read back from the
    // test's directory.
    FileSystem::instance().setWritablePath(dir.path());
    RefPtr<Texture2D> red(Texture2D::createWithImage(solidImage(2, 2, {255, 0, 0, 255})));
    Image shown = frame(40, 30,
                        [&](Renderer& r) {
                            r.drawQuad(red.get(), rectQuad(Rect(0, 15, 20, 15)),
                                       BlendFunc::opaque());  // top-left quarter
                        },
                        {0, 0, 0, 0.5f});
    ASSERT_TRUE(Screenshot::saveFrame(renderer(), "shot.png"));
    Image back;
    ASSERT_TRUE(loadImageFile(dir.file("shot.png"), back));
    EXPECT_EQ(back.rgba, shown.rgba);
    // Rows count from the bottom, as in the quad's rectangle: (5, 25) lies inside x 0 to 20, y 15
    // to 30, while (30, 5) shows only the clear colour.
    EXPECT_EQ(pixelAt(back, 5, 25), Color4B(255, 0, 0, 255));
    // 0.5 * 255 is 127.5, stored as 128.
    EXPECT_EQ(pixelAt(back, 30, 5).a, 128);  // the clear's alpha survives
}

TEST(ScreenshotNull, NullRendererSavesNothing) {
    vxtest::TempDir dir;
    vxtest::LogCapture log;
    EXPECT_FALSE(Screenshot::saveFrame(Renderer::current(), dir.file("none.png")));
    EXPECT_TRUE(dir.list().empty());
    EXPECT_EQ(log.count("Screenshot"), 1u);
}

}  // namespace
}  // namespace vx::test
