// Texture memory: a picture read from a file lets its CPU copy go once the GPU holds it (at once
// with no GPU) and is read from the file again after a lost context; pictures made in memory and
// render targets keep what only they have. A file that went or changed meanwhile is one log line
// and a texture that draws nothing. These are pictures with textures of their own: the rectangle
// packer is taken away, so nothing goes onto atlas pages (render_atlas.cpp tests those).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/RectPacker.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

// 16 x 16: red rising to the right, green rising upwards, opaque.
Image gradient() {
    Image img = solidImage(16, 16, {0, 0, 0, 255});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            img.rgba[(size_t(y) * 16 + size_t(x)) * 4] = uint8_t(x * 16);
            img.rgba[(size_t(y) * 16 + size_t(x)) * 4 + 1] = uint8_t(255 - y * 16);
        }
    return img;
}

class TextureMemory : public GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        packer = RectPacker::install(nullptr);
        FileSystem::instance().setSearchPaths({dir.path()});
        FileSystem::instance().resetMissingLog();
        ASSERT_TRUE(savePng(gradient(), dir.file("gradient.png")));
    }
    void TearDown() override {
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        FileSystem::instance().setSearchPaths({});
        RectPacker::install(packer);
        GLTest::TearDown();
    }
    // The texture drawn 4 times its size at the middle of a 64 x 64 frame.
    Image show(Texture2D* texture) {
        RefPtr<Sprite> s(Sprite::createWithTexture(texture));
        s->setScale(4);
        s->setPosition(32, 32);
        return frame(64, 64, [&](Renderer& r) { s->visit(r, AffineTransform::identity()); });
    }
    vxtest::TempDir dir;
    std::shared_ptr<const RectPacker> packer;
};

TEST_F(TextureMemory, AFilePictureLetsItsCopyGoOnceUploadedAndIsReadAgainAfterAContextLoss) {
    Texture2D* tex = TextureCache::instance().addImage("gradient.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_FALSE(tex->image().empty()) << "kept until a GPU holds it";
    const Image before = show(tex);
    EXPECT_TRUE(tex->image().empty()) << "the GPU holds it now";
    EXPECT_EQ(tex->pixelsWide(), 16);
    EXPECT_EQ(tex->byteSize(), 16u * 16u * 4u);
    Image again;
    ASSERT_TRUE(tex->readPixels(again));
    EXPECT_TRUE(again.rgba == gradient().rgba);

    ASSERT_TRUE(gl().loseContext());
    const Image after = show(tex);
    EXPECT_TRUE(before.rgba == after.rgba);
    EXPECT_TRUE(tex->image().empty()) << "read for the upload, then let go again";
    EXPECT_EQ(pixelAt(after, 31, 31).r, pixelAt(before, 31, 31).r);
}

TEST_F(TextureMemory, PicturesMadeInMemoryAndRenderTargetsKeepWhatOnlyTheyHave) {
    RefPtr<Texture2D> made(Texture2D::createWithImage(gradient()));
    show(made.get());
    EXPECT_FALSE(made->image().empty()) << "nothing could give it back";

    RefPtr<RenderTexture> target(RenderTexture::create(16, 16));
    ASSERT_TRUE(target);
    Texture2D* picture = target->getSprite()->getTexture();
    EXPECT_TRUE(picture->image().empty()) << "a blank target holds nothing yet";
    target->beginWithClear(0, 0, 1, 1);
    target->end();
    const Image drawn = show(picture);  // the frame's end keeps the target's read-back
    EXPECT_EQ(picture->image().byteSize(), 16u * 16u * 4u);
    ASSERT_TRUE(gl().loseContext());
    EXPECT_TRUE(show(picture).rgba == drawn.rgba);
    EXPECT_EQ(pixelAt(drawn, 32, 32), Color4B(0, 0, 255, 255));
}

TEST_F(TextureMemory, StatsCountTheGlTexturesAlive) {
    Texture2D* tex = TextureCache::instance().addImage("gradient.png");
    show(tex);
    const unsigned withOne = renderer().lastFrameStats().textures;
    EXPECT_GE(withOne, 1u);
    RefPtr<Texture2D> made(Texture2D::createWithImage(gradient()));
    show(made.get());
    EXPECT_EQ(renderer().lastFrameStats().textures, withOne + 1);
    made = nullptr;
    TextureCache::instance().removeAllTextures();
    AutoreleasePool::instance().drain();
    frame(8, 8, [](Renderer&) {});
    EXPECT_EQ(renderer().lastFrameStats().textures, withOne - 1);
}

TEST_F(TextureMemory, AFileGoneOrChangedBeforeAContextLossIsOneLogLineAndDrawsNothing) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> change;
        const char* logged;
    };
    const Case cases[] = {
        {"removed", [&](const std::string& f) { std::filesystem::remove(dir.file(f)); }, "not found"},
        {"another size",
         [&](const std::string& f) {
             ASSERT_TRUE(savePng(solidImage(8, 8, {9, 9, 9, 255}), dir.file(f)));
         },
         "is 8x8 now"},
        {"no picture any more", [&](const std::string& f) { dir.write(f, "not a picture"); },
         "cannot decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string("changing-") + c.name + ".png";
        ASSERT_TRUE(savePng(gradient(), dir.file(file)));
        FileSystem::instance().resetMissingLog();
        Texture2D* tex = TextureCache::instance().addImage(file);
        ASSERT_NE(tex, nullptr);
        show(tex);
        c.change(file);
        ASSERT_TRUE(gl().loseContext());
        vxtest::LogCapture log;
        for (int i = 0; i < 3; ++i) {
            const Image shown = show(tex);
            EXPECT_EQ(pixelAt(shown, 32, 32), Color4B(0, 0, 0, 255)) << "nothing drawn";
        }
        EXPECT_EQ(log.count(c.logged), 1u);
        EXPECT_EQ(tex->pixelsWide(), 16) << "the size stays what the game was told";
    }
}

TEST(TextureMemoryWithoutGl, OnlyTheSizeIsKept) {
    vxtest::TempDir dir;
    ASSERT_TRUE(savePng(gradient(), dir.file("gradient.png")));
    FileSystem::instance().setSearchPaths({dir.path()});
    ASSERT_FALSE(Renderer::current().hasGpu());
    Texture2D* tex = TextureCache::instance().addImage("gradient.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_TRUE(tex->image().empty());
    EXPECT_EQ(tex->pixelsWide(), 16);
    EXPECT_EQ(tex->pixelsHigh(), 16);
    Image again;
    ASSERT_TRUE(tex->readPixels(again));
    EXPECT_TRUE(again.rgba == gradient().rgba);
    TextureCache::instance().removeAllTextures();
    AutoreleasePool::instance().drain();
    FileSystem::instance().setSearchPaths({});
}

// Without GL a file is only measured, prefetched or not: the same sizes, and a damaged file is told
// in the same one line as decoding it would (the reason included), and gives no texture.
TEST(TextureMemoryWithoutGl, FilesAreMeasuredAndADamagedOneIsToldAsDecodingWould) {
    vxtest::TempDir dir;
    ASSERT_TRUE(savePng(gradient(), dir.file("gradient.png")));
    std::vector<uint8_t> png = encodePng(gradient());
    png.resize(png.size() - 20);  // the image data cut short
    dir.write("cut.png", std::string(png.begin(), png.end()));
    Image ignored;
    std::string decodeError;
    ASSERT_FALSE(ImageCodec::current()->decode(png.data(), png.size(), ignored, decodeError));
    FileSystem::instance().setSearchPaths({dir.path()});
    ASSERT_FALSE(Renderer::current().hasGpu());
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "prefetched" : "loaded");
        if (ahead) TextureCache::instance().prefetch({"gradient.png", "cut.png"});
        vxtest::LogCapture log;
        Texture2D* tex = TextureCache::instance().addImage("gradient.png");
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->pixelsWide(), 16);
        EXPECT_EQ(tex->pixelsHigh(), 16);
        EXPECT_TRUE(tex->image().empty());
        EXPECT_EQ(TextureCache::instance().addImage("cut.png"), nullptr);
        ASSERT_EQ(log.texts().size(), 1u);
        EXPECT_EQ(log.texts()[0], "Image: cannot decode \"cut.png\": " + decodeError);
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
    }
    FileSystem::instance().setSearchPaths({});
}

// Without GL a render target still holds what its clear asked for (the share saves it).
TEST(TextureMemoryWithoutGl, ARenderTargetKeepsTheColourItWasClearedTo) {
    ASSERT_FALSE(Renderer::current().hasGpu());
    RefPtr<RenderTexture> target(RenderTexture::create(5, 3));
    ASSERT_TRUE(target);
    AutoreleasePool::instance().drain();
    target->clear(1.0f, 0.5f, 0.0f, 0.25f);
    const Image& img = target->getTexture()->image();
    ASSERT_EQ(img.rgba.size(), size_t(5 * 3 * 4));
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        ASSERT_EQ((std::vector<uint8_t>(img.rgba.begin() + long(i), img.rgba.begin() + long(i) + 4)),
                  (std::vector<uint8_t>{255, 128, 0, 64}))
            << "pixel " << i / 4;
}

}  // namespace
}  // namespace vx::test
