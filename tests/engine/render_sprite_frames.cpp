// Sprite frames by name and from atlas property lists in the four usual formats.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

class SpriteFrameCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileSystem::instance().setSearchPaths({dir.path()});
        FileSystem::instance().resetMissingLog();
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
        ASSERT_TRUE(savePng(solidImage(64, 32, {255, 255, 255, 255}), dir.file("atlas.png")));
    }
    // The caches let go first and the drain then releases what the pool still holds, all before
    // dir is destroyed with the fixture.
    void TearDown() override {
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        FileSystem::instance().setSearchPaths({});
    }
    // The frames argument is raw XML, the key and dict pairs that go inside the frames dictionary.
    // An empty texture leaves the textureFileName key out altogether instead of writing it with no
    // value.
    static std::string wrap(int format, const std::string& frames, const std::string& texture = "atlas.png") {
        return "<plist><dict><key>frames</key><dict>" + frames +
               "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
               "</integer>" +
               (texture.empty() ? "" : "<key>textureFileName</key><string>" + texture + "</string>") +
               "</dict></dict></plist>";
    }
    vxtest::TempDir dir;
};

TEST_F(SpriteFrameCacheTest, ReadsAtlasFormatsZeroToThree) {
    struct Case {
        const char* name;
        std::string plist;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    // Format 0 has one key per number, and its originalWidth of -14 must come back as 14, so the
    // sign is dropped. Format 2 expects the rect as written, 20 x 10, with the turn told by the
    // flag alone. Format 3 uses other key names and adds an alias.
    const Case cases[] = {
        {"format 0",
         wrap(0,
              "<key>a.png</key><dict><key>x</key><real>2</real><key>y</key><real>4</real><key>width</"
              "key><real>10</real>"
              "<key>height</key><real>12</real><key>offsetX</key><real>1</real><key>offsetY</key><real>-1</"
              "real>"
              "<key>originalWidth</key><real>-14</real><key>originalHeight</key><real>16</real></dict>"),
         Rect(2, 4, 10, 12), false, Vec2(1, -1), Size(14, 16)},
        {"format 1",
         wrap(1,
              "<key>a.png</key><dict><key>frame</key><string>{{3,5},{7,9}}</string><key>offset</"
              "key><string>{0,2}</string>"
              "<key>sourceSize</key><string>{9,13}</string></dict>"),
         Rect(3, 5, 7, 9), false, Vec2(0, 2), Size(9, 13)},
        {"format 2 rotated",
         wrap(2,
              "<key>a.png</key><dict><key>frame</key><string>{{1,1},{20,10}}</string><key>offset</"
              "key><string>{-1.5,0}</string>"
              "<key>rotated</key><true/><key>sourceSize</key><string>{22,10}</string></dict>"),
         Rect(1, 1, 20, 10), true, Vec2(-1.5f, 0), Size(22, 10)},
        {"format 3",
         wrap(3,
              "<key>a.png</key><dict><key>textureRect</key><string>{{30,0},{16,8}}</"
              "string><key>spriteOffset</key><string>{1,1}</string>"
              "<key>spriteSourceSize</key><string>{18,10}</string><key>textureRotated</key><false/>"
              "<key>aliases</key><array><string>alias.png</string></array></dict>"),
         Rect(30, 0, 16, 8), false, Vec2(1, 1), Size(18, 10)},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& cache = SpriteFrameCache::instance();
        // Every case defines a.png, so a frame left from the case before could answer the lookup
        // below.
        cache.removeSpriteFrames();
        const std::string file = "atlas" + std::to_string(n++) + ".plist";
        dir.write(file, c.plist);
        ASSERT_TRUE(cache.addSpriteFramesWithFile(file));
        SpriteFrame* f = cache.spriteFrameByName("a.png");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), c.rect);
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), c.offset);
        EXPECT_EQ(f->getOriginalSize(), c.original);
        // 64 is the width of the atlas.png that SetUp wrote, so the frame really uses the picture
        // named in the metadata.
        EXPECT_EQ(f->getTexture()->pixelsWide(), 64);
    }
    // The loop clears the cache at the start of a case, not at its end, so the frames of the last
    // one are still here. Format 3 has to stay last for the alias to be found.
    EXPECT_NE(SpriteFrameCache::instance().spriteFrameByName("alias.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, PictureDefaultsToThePlistNameAndFramesCanBeRemoved) {
    auto& cache = SpriteFrameCache::instance();
    // No textureFileName is written, so atlas.plist has to lead to atlas.png. Neither frame gives
    // a sourceSize or an offset.
    dir.write("atlas.plist", wrap(1,
                                  "<key>a</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"
                                  "<key>b</key><dict><key>frame</key><string>{{8,0},{8,8}}</string></dict>",
                                  ""));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("atlas.plist"));
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.spriteFrameByName("b")->getOriginalSize(), Size(8, 8));  // untrimmed when not given
    cache.removeSpriteFrameByName("a");
    EXPECT_EQ(cache.spriteFrameByName("a"), nullptr);
    // Frame a is already gone by now, so removal by file has to cope with a name that is no longer
    // cached.
    cache.removeSpriteFramesFromFile("atlas.plist");
    EXPECT_EQ(cache.count(), 0u);

    SpriteFrame* own = SpriteFrame::create("atlas.png", Rect(0, 0, 4, 4));
    cache.addSpriteFrame(own, "own");
    EXPECT_EQ(cache.spriteFrameByName("own"), own);
    // Until the drain the pool counts as a holder of the new frame, and it would not be unused.
    // Afterwards the cache alone holds it, so own must not be dereferenced past the next call.
    AutoreleasePool::instance().drain();
    cache.removeUnusedSpriteFrames();
    EXPECT_EQ(cache.spriteFrameByName("own"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BadAtlasFilesAreRefusedWithALogLine) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text fails at another stage: the XML, the frames dictionary, the format number, the
    // picture. The first 40 characters of the truncated one end inside a tag, just after "<key" of
    // the first frame.
    const Case cases[] = {
        {"truncated",
         wrap(1, "<key>a</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>").substr(0, 40)},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"unknown format", wrap(7, "")},
        {"missing picture", wrap(1, "", "nothing.png")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "bad" + std::to_string(n++) + ".plist";
        dir.write(file, c.text);
        // A new capture for each case, so a line logged by one bad file cannot count for the next.
        vxtest::LogCapture log;
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(file));
        EXPECT_GE(log.records().size(), 1u);
    }
    vxtest::LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("none.plist"));
    EXPECT_EQ(log.count("none.plist"), 1u);
}

}  // namespace
}  // namespace vx::test
