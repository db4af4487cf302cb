// Render targets: orientation of what is read back, nesting, the alpha-only erase stamp, strokes
// read back in parts and later, and surviving a lost GL context.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/ImageTrim.h"
#include "engine/render/Texture2D.h"
#include "support/GLTestContext.h"

namespace vx::test {
namespace {

class GLTargets : public GLTest {};

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

TEST_F(GLTargets, TargetPictureReadsBackTopRowFirstAndDrawsUpright) {
    RefPtr<Texture2D> target(Texture2D::createBlank(32, 32));
    RefPtr<Texture2D> red(Texture2D::createWithImage(solidImage(2, 2, kRed)));
    // World area (100, 200)-(132, 232): a quad over its upper half.
    renderer().beginTarget(target.get(), Rect(100, 200, 32, 32));
    renderer().clear({0, 0, 1, 1});
    renderer().drawQuad(red.get(), rectQuad(Rect(100, 216, 32, 16)), BlendFunc::opaque());
    renderer().endTarget();

    Image pic;
    ASSERT_TRUE(renderer().readTexture(target.get(), pic));
    ASSERT_EQ(pic.width, 32);
    EXPECT_EQ(pixelAt(pic, 5, 28), kRed);
    EXPECT_EQ(pixelAt(pic, 5, 3), kBlue);
    // The CPU copy (kept for a context rebuild) matches the GPU picture.
    EXPECT_EQ(target->image().rgba, pic.rgba);

    // Drawn as a sprite over the window, red stays on top.
    Image img = frame(32, 32, [&](Renderer& r) {
        r.drawQuad(target.get(), rectQuad(Rect(0, 0, 32, 32)), BlendFunc::opaque());
    });
    EXPECT_EQ(pixelAt(img, 16, 28), kRed);
    EXPECT_EQ(pixelAt(img, 16, 3), kBlue);
}

TEST_F(GLTargets, ABlankTargetDrawnIntoWithoutAClearStartsFromZeros) {
    RefPtr<Texture2D> target(Texture2D::createBlank(16, 16));
    RefPtr<Texture2D> red(Texture2D::createWithImage(solidImage(2, 2, kRed)));
    renderer().beginTarget(target.get(), Rect(0, 0, 16, 16));
    renderer().drawQuad(red.get(), rectQuad(Rect(0, 0, 4, 4)), BlendFunc::alphaBlend());
    renderer().endTarget();
    Image pic;
    ASSERT_TRUE(renderer().readTexture(target.get(), pic));
    EXPECT_EQ(pixelAt(pic, 1, 1), kRed);  // from the bottom-left
    EXPECT_EQ(pixelAt(pic, 10, 12), Color4B(0, 0, 0, 0));
}

TEST_F(GLTargets, NestedPassesReturnToTheOuterTarget) {
    RefPtr<Texture2D> outer(Texture2D::createBlank(16, 16));
    RefPtr<Texture2D> inner(Texture2D::createBlank(8, 8));
    RefPtr<Texture2D> red(Texture2D::createWithImage(solidImage(2, 2, kRed)));
    Image img = frame(16, 16, [&](Renderer& r) {
        r.beginTarget(outer.get(), Rect(0, 0, 16, 16));
        r.clear({0, 0, 1, 1});
        r.beginTarget(inner.get(), Rect(0, 0, 8, 8));
        r.clear({1, 0, 0, 1});
        r.endTarget();
        r.drawQuad(inner.get(), rectQuad(Rect(0, 0, 8, 8)), BlendFunc::opaque());  // bottom-left of outer
        r.endTarget();
        r.drawQuad(outer.get(), rectQuad(Rect(0, 0, 16, 16)), BlendFunc::opaque());
    });
    EXPECT_EQ(pixelAt(img, 2, 2), kRed);
    EXPECT_EQ(pixelAt(img, 12, 12), kBlue);
    EXPECT_EQ(pixelAt(img, 12, 2), kBlue);
}

TEST_F(GLTargets, AlphaOnlyEraseStampLowersAlphaUnderItAndKeepsColours) {
    // A cover painted opaque red; a white stamp drawn with (zero, one-minus-src-alpha) and only
    // alpha writable must punch a hole in the alpha and nothing else.
    RefPtr<Texture2D> cover(Texture2D::createBlank(64, 64));
    Image stampPic = solidImage(8, 8, {255, 255, 255, 255});
    RefPtr<Texture2D> stamp(Texture2D::createWithImage(stampPic));
    const BlendFunc eraser{blend::kZero, blend::kOneMinusSrcAlpha};

    renderer().beginTarget(cover.get(), Rect(0, 0, 64, 64));
    renderer().clear({1, 0, 0, 1});
    renderer().endTarget();

    renderer().beginTarget(cover.get(), Rect(0, 0, 64, 64));
    renderer().setColorMask(ColorMask::alphaOnly());
    renderer().drawQuad(stamp.get(), rectQuad(Rect(28, 28, 8, 8)), eraser);
    renderer().setColorMask(ColorMask::all());
    renderer().endTarget();

    Image pic;
    ASSERT_TRUE(renderer().readTexture(cover.get(), pic));
    EXPECT_EQ(pixelAt(pic, 32, 32), Color4B(255, 0, 0, 0));
    for (auto [x, y] : {std::pair{2, 2}, {60, 60}, {32, 10}, {10, 32}, {25, 32}})
        EXPECT_EQ(pixelAt(pic, x, y), kRed) << x << "," << y;

    // Shown over a blue sprite, the cover lets the blue through at the stamp only.
    RefPtr<Texture2D> blue(Texture2D::createWithImage(solidImage(2, 2, kBlue)));
    Image img = frame(64, 64, [&](Renderer& r) {
        r.drawQuad(blue.get(), rectQuad(Rect(0, 0, 64, 64)), BlendFunc::alphaBlend());
        r.drawQuad(cover.get(), rectQuad(Rect(0, 0, 64, 64)), BlendFunc::alphaBlend());
    });
    EXPECT_EQ(pixelAt(img, 32, 32), kBlue);
    EXPECT_EQ(pixelAt(img, 10, 10), kRed);
}

TEST_F(GLTargets, ContextLossThenRedrawGivesTheSamePixels) {
    RefPtr<Texture2D> target(Texture2D::createBlank(32, 32));
    Image pic = solidImage(4, 4, {0, 200, 0, 255});
    pic.rgba[0] = 255;  // a red texel top-left makes orientation matter
    pic.rgba[1] = 0;
    RefPtr<Texture2D> tex(Texture2D::createWithImage(pic));
    RefPtr<Texture2D> white(Texture2D::createWithImage(solidImage(2, 2, {255, 255, 255, 255})));

    // The target is painted once, in the first context only.
    renderer().beginFrame(Size(48, 48), Size(48, 48));
    renderer().beginTarget(target.get(), Rect(0, 0, 32, 32));
    renderer().clear({0.2f, 0.4f, 0.6f, 1});
    renderer().setColorMask(ColorMask::alphaOnly());
    renderer().drawQuad(white.get(), rectQuad(Rect(8, 8, 8, 8)), {blend::kZero, blend::kOneMinusSrcAlpha});
    renderer().setColorMask(ColorMask::all());
    renderer().endTarget();
    renderer().endFrame();

    auto scene = [&](Renderer& r) {
        r.drawQuad(tex.get(), rectQuad(Rect(0, 0, 30, 30)), BlendFunc::alphaBlend());
        r.drawQuad(target.get(), rectQuad(Rect(16, 16, 32, 32)), BlendFunc::alphaBlend());
        r.drawQuad(nullptr, rectQuad(Rect(40, 0, 8, 8), {255, 255, 0, 200}), BlendFunc::alphaBlend());
    };
    Image before = frame(48, 48, scene);
    ASSERT_TRUE(gl().loseContext());
    EXPECT_EQ(tex->gpu().name, 0u);
    Image after = frame(48, 48, scene);
    ASSERT_EQ(before.width, after.width);
    EXPECT_TRUE(before.rgba == after.rgba);
    EXPECT_LE(colorDistance(pixelAt(after, 26, 26), Color4B(0, 200, 0, 255)),
              2);  // the hole shows the texture
    EXPECT_LE(colorDistance(pixelAt(after, 1, 28), Color4B(255, 0, 0, 255)), 2);  // the red top-left texel
}

// A stroke: an opaque cover erased a little every frame, as the salon's is. Its read-backs wait
// while the stroke goes on, so what is kept must still hold every see-through pixel (culling
// leaves out what the cover hides), and the picture kept once the stroke stops, patched from the
// parts drawn into, must be the GPU's exactly.
class GLStroke : public GLTargets {
  protected:
    void SetUp() override {
        GLTargets::SetUp();
        if (IsSkipped()) return;
        cover = Texture2D::createBlank(96, 64);
        Image brush = solidImage(6, 6, {255, 255, 255, 255});
        for (int i = 0; i < 6; ++i) brush.rgba[size_t(i) * 4 + 3] = uint8_t(40 * i);  // a soft row
        stamp = Texture2D::createWithImage(brush);
        renderer().beginTarget(cover.get(), Rect(0, 0, 96, 64));
        renderer().clear({0.8f, 0.3f, 0.1f, 1});
        renderer().endTarget();
        idleFrame();  // read back whole: opaque throughout
        idleFrame();  // no stroke under way
    }
    // The stamp at `at`, turned, alpha only, between frames as a touch handler draws it.
    void erase(Vec2 at, float turn) {
        renderer().beginTarget(cover.get(), Rect(0, 0, 96, 64));
        renderer().setColorMask(ColorMask::alphaOnly());
        Quad q = rectQuad(Rect(at.x - 3, at.y - 3, 6, 6));
        const float c = std::cos(turn), s = std::sin(turn);
        for (Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            const Vec2 d(v->pos.x - at.x, v->pos.y - at.y);
            v->pos = Vec2(at.x + d.x * c - d.y * s, at.y + d.x * s + d.y * c);
        }
        renderer().drawQuad(stamp.get(), q, {blend::kZero, blend::kOneMinusSrcAlpha});
        renderer().setColorMask(ColorMask::all());
        renderer().endTarget();
    }
    void idleFrame() {
        frame(16, 16, [](Renderer&) {});
    }
    // What the GPU holds; reading it is what a stroke's frames do not do.
    Image gpuPicture() {
        Image pic;
        EXPECT_TRUE(renderer().readTexture(cover.get(), pic));
        return pic;
    }
    static bool holds(const PixelRect& outer, const PixelRect& inner) {
        if (inner.width == 0) return true;
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
    RefPtr<Texture2D> cover, stamp;
};

TEST_F(GLStroke, KeepsEverySeeThroughPixelAndEndsWithTheGpusPicture) {
    ASSERT_NE(cover->seeThrough(), nullptr);
    EXPECT_EQ(cover->seeThrough()->width, 0);
    const Image opaque = cover->image();
    for (int i = 0; i < 3 * int(GLRenderer::kDeferredReadBacks); ++i) {
        erase(Vec2(10.0f + 3.0f * float(i), 12.0f + 2.0f * float(i % 9)), 0.3f * float(i));
        idleFrame();  // the stroke goes on: drawn into since the last frame
        ASSERT_NE(cover->seeThrough(), nullptr);
        const PixelRect kept = *cover->seeThrough();
        if (i == 0) {
            const Image held = cover->image();
            EXPECT_EQ(held.rgba, gpuPicture().rgba) << "a stroke's first frame is read back at once";
        }
        if (i % 5 == 3) EXPECT_TRUE(holds(kept, seeThroughRect(gpuPicture()))) << "frame " << i;
    }
    EXPECT_NE(cover->image().rgba, opaque.rgba);
    idleFrame();  // nothing drawn: the stroke is over
    const Image gpu = gpuPicture();
    EXPECT_EQ(cover->image().rgba, gpu.rgba);
    EXPECT_TRUE(holds(*cover->seeThrough(), seeThroughRect(gpu)));
}

TEST_F(GLStroke, GoingToTheBackgroundMidStrokeKeepsAllOfIt) {
    for (int i = 0; i < 4; ++i) {
        erase(Vec2(20.0f + 9.0f * float(i), 30.0f), 0.5f);
        idleFrame();
    }
    Director::instance().stopAnimation();  // what a host does on going to the background
    Director::instance().startAnimation();
    const Image kept = cover->image();
    auto show = [&](Renderer& r) {
        r.drawQuad(cover.get(), rectQuad(Rect(0, 0, 96, 64)), BlendFunc::alphaBlend());
    };
    const Image before = frame(96, 64, show);
    ASSERT_TRUE(gl().loseContext());
    EXPECT_EQ(cover->image().rgba, kept.rgba);
    const Image after = frame(96, 64, show);
    EXPECT_TRUE(before.rgba == after.rgba) << "the stroke's last frames were lost with the context";
}

TEST_F(GLTargets, DestroyedTargetsFreeTheirGpuMemory) {
    const size_t before = renderer().gpuTextureBytes();
    {
        RefPtr<Texture2D> target(Texture2D::createBlank(64, 32));
        renderer().beginTarget(target.get(), Rect(0, 0, 64, 32));
        renderer().clear({1, 1, 1, 1});
        renderer().endTarget();
        EXPECT_EQ(renderer().gpuTextureBytes(), before + 64 * 32 * 4);
        AutoreleasePool::instance().drain();
    }
    frame(8, 8, [](Renderer&) {});  // a finished pass is kept until the next frame ends
    EXPECT_EQ(renderer().gpuTextureBytes(), before);
    EXPECT_EQ(renderer().lastFrameStats().textureBytes, renderer().gpuTextureBytes());
}

// The renderer that made a texture's GPU copy is the one told when the texture goes, whichever
// renderer was made last; while another is the current one it only forgets the texture.
TEST_F(GLTargets, AGoneTextureLeavesTheRendererThatUploadedIt) {
    const size_t before = renderer().gpuTextureBytes();
    RefPtr<Texture2D> picture(Texture2D::createWithImage(solidImage(16, 16, kRed)));
    AutoreleasePool::instance().drain();
    frame(16, 16, [&](Renderer& r) {
        r.drawQuad(picture.get(), rectQuad({0, 0, 16, 16}), BlendFunc::alphaBlend());
    });
    ASSERT_EQ(renderer().gpuTextureBytes(), before + 16 * 16 * 4);
    {
        std::unique_ptr<GLTestContext> later = GLTestContext::create();  // now the current renderer
        ASSERT_NE(later, nullptr);
        picture = nullptr;
        EXPECT_EQ(later->renderer().gpuTextureBytes(), 0u);
        EXPECT_EQ(renderer().gpuTextureBytes(), before);
    }
    Renderer::setCurrent(&renderer());
}

}  // namespace
}  // namespace vx::test
