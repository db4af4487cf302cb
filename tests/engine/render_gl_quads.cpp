// The GL backend draws quads with the right colours and blends, batches what it can, and keeps
// colour write masks inside render-target passes.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "support/GLTestContext.h"

namespace vx::test {
namespace {

// Draws small scenes through the GL renderer and checks either pixels read back or the draw calls
// counted in the last frame's statistics. Most tests hand their draws to frame() as a lambda and
// some use the picture it returns; the world-area test calls beginFrame, endFrame and
// readFramebuffer itself, because its view and world differ in size. Pixels are looked up with y
// counted from the bottom, while a picture's bytes start with its top row. This helper makes the
// single-coloured textures.
RefPtr<Texture2D> solidTexture(Color4B c, int w = 4, int h = 4) {
    return RefPtr<Texture2D>(Texture2D::createWithImage(solidImage(w, h, c)));
}

class GLQuads : public GLTest {};

// One quad over a cleared background and the colour wanted at its centre. In the half opacity case
// black at alpha 128 over white gives 0 * 128/255 + 255 * 127/255 = 127 in each colour channel.
struct BlendCase {
    const char* name;
    Color4B texel;  // texture colour (null texture when alpha of `flat` is used)
    // False passes a null texture, so the quad shows its vertex colour alone.
    bool textured;
    Color4B vertex;  // tint and opacity
    BlendFunc blend;
    Color4F background;
    Color4B expected;
};

TEST_F(GLQuads, ColourTintOpacityAndBlendFunctions) {
    const BlendCase cases[] = {
        {"plain texture",
         {200, 100, 50, 255},
         true,
         {255, 255, 255, 255},
         BlendFunc::alphaBlend(),
         {0, 0, 0, 1},
         {200, 100, 50, 255}},
        {"tint multiplies",
         {200, 200, 200, 255},
         true,
         {255, 0, 128, 255},
         BlendFunc::alphaBlend(),
         {0, 0, 0, 1},
         {200, 0, 100, 255}},
        {"half opacity over white",
         {0, 0, 0, 255},
         true,
         {255, 255, 255, 128},
         BlendFunc::alphaBlend(),
         {1, 1, 1, 1},
         {127, 127, 127, 255}},
        {"transparent texel leaves background",
         {255, 0, 0, 0},
         true,
         {255, 255, 255, 255},
         BlendFunc::alphaBlend(),
         {0, 0, 1, 1},
         {0, 0, 255, 255}},
        {"additive",
         {100, 0, 0, 255},
         true,
         {255, 255, 255, 255},
         BlendFunc::additive(),
         {0, 0.5f, 0, 1},
         {100, 128, 0, 255}},
        {"opaque ignores alpha",
         {10, 20, 30, 0},
         true,
         {255, 255, 255, 255},
         BlendFunc::opaque(),
         {1, 1, 1, 1},
         {10, 20, 30, 0}},
        {"flat colour",
         {0, 0, 0, 0},
         false,
         {0, 255, 0, 255},
         BlendFunc::alphaBlend(),
         {0, 0, 0, 1},
         {0, 255, 0, 255}},
        {"flat colour at quarter opacity",
         {0, 0, 0, 0},
         false,
         {255, 255, 255, 64},
         BlendFunc::alphaBlend(),
         {0, 0, 0, 1},
         {64, 64, 64, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = solidTexture(c.texel);
        Image img = frame(
            32, 32,
            [&](Renderer& r) {
                // The quad covers pixels 8 to 23 each way, so (16, 16) lies well inside it and (2,
                // 2) outside.
                r.drawQuad(c.textured ? tex.get() : nullptr, rectQuad(Rect(8, 8, 16, 16), c.vertex), c.blend);
            },
            c.background);
        ASSERT_EQ(img.width, 32);
        EXPECT_LE(colorDistance(pixelAt(img, 16, 16), c.expected), 2)
            << ::testing::PrintToString(pixelAt(img, 16, 16));
        // Outside the quad the clear colour is untouched.
        Color4B bg(uint8_t(c.background.r * 255), uint8_t(c.background.g * 255),
                   uint8_t(c.background.b * 255), 255);
        // The casts above truncate where the GPU may round, 0.5 * 255 giving 127 rather than 128,
        // hence the tolerance of 1.
        EXPECT_LE(colorDistance(pixelAt(img, 2, 2), bg), 1);
    }
}

TEST_F(GLQuads, WorldAreaMapsOntoTheViewBottomLeftFirst) {
    // A 64x32 view showing a 32x16 world: world units are two pixels; y grows upwards.
    auto red = solidTexture({255, 0, 0, 255});
    renderer().beginFrame(Size(64, 32), Size(32, 16));
    renderer().clear({0, 0, 0, 1});
    // Eight by four world units become 16 by 8 pixels, so (15, 7) is the last corner pixel
    // covered, while (17, 1) and (1, 9) lie just past the right and upper edges.
    renderer().drawQuad(red.get(), rectQuad(Rect(0, 0, 8, 4)), BlendFunc::alphaBlend());
    renderer().endFrame();
    Image img;
    ASSERT_TRUE(renderer().readFramebuffer(img));
    EXPECT_EQ(pixelAt(img, 1, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(img, 15, 7), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(img, 17, 1), Color4B(0, 0, 0, 255));
    EXPECT_EQ(pixelAt(img, 1, 9), Color4B(0, 0, 0, 255));
}

TEST_F(GLQuads, TextureCoordinatesStartAtTheTopRowOfThePicture) {
    // Top half red, bottom half blue: drawn upright, red must be on top.
    Image pic = solidImage(2, 2, {0, 0, 255, 255});
    // The first 8 bytes are the two pixels of the top row: red and alpha are set and the rest
    // zeroed, while the bottom row stays blue.
    for (int i = 0; i < 8; ++i) pic.rgba[size_t(i)] = (i % 4 == 0 || i % 4 == 3) ? 255 : 0;
    RefPtr<Texture2D> tex(Texture2D::createWithImage(pic));
    Image img = frame(32, 32, [&](Renderer& r) {
        r.drawQuad(tex.get(), rectQuad(Rect(0, 0, 32, 32)), BlendFunc::opaque());
    });
    EXPECT_EQ(pixelAt(img, 16, 28), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(img, 16, 3), Color4B(0, 0, 255, 255));
}

// A run of neighbouring quads with the same texture and blend needs one call, so 10 quads
// alternating between two textures need 10, though each texture is used five times.
struct BatchCase {
    const char* name;
    int quads;
    // Must be 1 to 3, as it is the divisor that picks an entry of texs.
    int textures;      // textures cycled quad by quad
    bool toggleBlend;  // alternate two blend functions
    unsigned expectedDrawCalls;
};

TEST_F(GLQuads, ConsecutiveQuadsSharingTextureAndBlendAreOneDrawCall) {
    RefPtr<Texture2D> texs[3] = {solidTexture({255, 0, 0, 255}), solidTexture({0, 255, 0, 255}),
                                 solidTexture({0, 0, 255, 255})};
    const BatchCase cases[] = {
        {"one texture", 500, 1, false, 1},
        {"alternating textures", 10, 2, false, 10},
        {"three textures cycled", 9, 3, false, 9},
        {"one texture, alternating blend", 6, 1, true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame(64, 64, [&](Renderer& r) {
            for (int i = 0; i < c.quads; ++i) {
                BlendFunc b = (c.toggleBlend && i % 2) ? BlendFunc::additive() : BlendFunc::alphaBlend();
                // The modulo keeps the quads inside the 64 wide view: the rightmost starts at 59
                // and ends at 63.
                r.drawQuad(texs[i % c.textures].get(), rectQuad(Rect(float(i % 60), 2, 4, 4)), b);
            }
        });
        EXPECT_EQ(renderer().lastFrameStats().drawCalls, c.expectedDrawCalls);
        // Batching must not change this count: 500 quads in one call are still 500 quads.
        EXPECT_EQ(renderer().lastFrameStats().quads, unsigned(c.quads));
    }
}

// All four quads share texture and blend, so only the mask changes and the target pass can split
// them: one call before the mask change, one under alphaOnly, one inside the target and one after
// it.
TEST_F(GLQuads, ColourMaskChangeAndTargetPassesCutBatches) {
    auto tex = solidTexture({255, 255, 255, 255});
    RefPtr<Texture2D> target(Texture2D::createBlank(16, 16));
    frame(32, 32, [&](Renderer& r) {
        r.drawQuad(tex.get(), rectQuad(Rect(0, 0, 4, 4)), BlendFunc::alphaBlend());
        r.setColorMask(ColorMask::alphaOnly());
        r.drawQuad(tex.get(), rectQuad(Rect(4, 0, 4, 4)), BlendFunc::alphaBlend());
        r.setColorMask(ColorMask::all());
        r.beginTarget(target.get(), Rect(0, 0, 16, 16));
        r.drawQuad(tex.get(), rectQuad(Rect(0, 0, 4, 4)), BlendFunc::alphaBlend());
        r.endTarget();
        r.drawQuad(tex.get(), rectQuad(Rect(8, 0, 4, 4)), BlendFunc::alphaBlend());
    });
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 4u);
}

}  // namespace
}  // namespace vx::test
