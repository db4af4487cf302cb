// Pictures decoded ahead (ImagePrefetcher, through TextureCache::prefetch) are the pictures loading
// them would have made: the same pixels on an atlas page or a texture of their own, the same log
// line for a broken file, nothing for a missing one until it is loaded. With worker threads and
// without (step() between frames, as in the browser), and whatever is cancelled.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImagePrefetcher.h"
#include "engine/platform/RectPacker.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

const std::vector<std::string> kFiles = {"a.png", "b.png", "broken.png", "missing.png", "big.png"};

class Prefetch : public GLTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        FileSystem::instance().setSearchPaths({dir.path()});
        FileSystem::instance().resetMissingLog();
        ASSERT_TRUE(savePng(framedPicture(30, 20, 3, 1), dir.file("a.png")));
        ASSERT_TRUE(savePng(framedPicture(9, 14, 0, 90), dir.file("b.png")));
        ASSERT_TRUE(savePng(framedPicture(600, 40, 5, 7), dir.file("big.png")));  // a page of its own
        std::ofstream(dir.file("broken.png"), std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
        ImagePrefetcher::instance().setWorkers(GetParam());
    }
    void TearDown() override {
        TextureCache::instance().cancelPrefetch();
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        FileSystem::instance().setSearchPaths({});
        ImagePrefetcher::instance().setWorkers(defaultWorkers);
        GLTest::TearDown();
    }
    // Every file drawn side by side, with what loading them logged.
    Image drawAll(std::vector<std::string>& logged) {
        vxtest::LogCapture log;
        RefPtr<Node> root(Node::create());
        float x = 40;
        for (const std::string& f : kFiles) {
            FileSystem::instance().resetMissingLog();
            if (Sprite* s = Sprite::create(f)) {
                s->setPosition(x, 60);
                s->setScale(1.5f);
                root->addChild(s);
            }
            x += 50;
        }
        AutoreleasePool::instance().drain();
        Image out = frame(320, 120, [&](Renderer& r) { root->visit(r, AffineTransform::identity()); },
                          {0.1f, 0.3f, 0.5f, 1});
        logged = log.texts();
        return out;
    }
    vxtest::TempDir dir;
    const unsigned defaultWorkers = ImagePrefetcher::instance().workers();
};

TEST_P(Prefetch, PicturesDecodedAheadDrawAndLogAsLoadingThemWould) {
    for (const bool packer : {true, false}) {
        SCOPED_TRACE(packer ? "on atlas pages" : "textures of their own");
        std::shared_ptr<const RectPacker> taken;
        if (!packer) taken = RectPacker::install(nullptr);
        std::vector<std::string> plainLog, aheadLog;
        const Image plain = drawAll(plainLog);
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();

        TextureCache::instance().prefetch(kFiles);
        EXPECT_EQ(ImagePrefetcher::instance().waiting(), 4u) << "the missing file is left to the load";
        ImagePrefetcher::instance().step(10);  // without workers, decodes them here
        const Image ahead = drawAll(aheadLog);
        EXPECT_EQ(ImagePrefetcher::instance().waiting(), 0u) << "all taken";
        EXPECT_TRUE(plain.rgba == ahead.rgba);
        EXPECT_EQ(plainLog, aheadLog);
        ASSERT_FALSE(plainLog.empty());
        for (const std::string& line : plainLog)
            EXPECT_TRUE(line.find("broken.png") != std::string::npos ||
                        line.find("missing.png") != std::string::npos)
                << line;
        EXPECT_EQ(TextureCache::instance().textureForKey("big.png")->pixelsWide(), 600);
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        if (!packer) RectPacker::install(taken);
    }
}

TEST_P(Prefetch, WhatIsCancelledOrNotYetDecodedIsStillLoadedWhenAsked) {
    // Taken before any step: decoded on the spot (or waited for).
    TextureCache::instance().prefetch({"a.png", "b.png"});
    Texture2D* a = TextureCache::instance().addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->pixelsWide(), 30);
    EXPECT_EQ(ImagePrefetcher::instance().waiting(), 1u);
    // Cancelled: nothing waits, and loading reads the file as usual.
    TextureCache::instance().cancelPrefetch();
    EXPECT_EQ(ImagePrefetcher::instance().waiting(), 0u);
    Texture2D* b = TextureCache::instance().addImage("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->pixelsHigh(), 14);
    // What is cached is not decoded again, and what is asked for twice waits once.
    TextureCache::instance().prefetch({"a.png", "big.png", "b.png", "big.png"});
    EXPECT_EQ(ImagePrefetcher::instance().waiting(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Workers, Prefetch, ::testing::Values(0u, 2u),
                         [](const auto& info) { return info.param ? "TwoWorkers" : "NoThreads"; });

}  // namespace
}  // namespace vx::test
