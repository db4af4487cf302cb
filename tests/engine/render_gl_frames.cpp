// Frames on a context without a window: each ends in the context's swap, which lets no more than
// one frame wait for the GPU (nothing else throttles them), and what is drawn is unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/egl/EglSurfacelessContext.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GLRenderer.h"
#include "support/GLTestContext.h"

namespace vx::test {
namespace {

// The surfaceless context, counting the swaps the renderer asks for.
class CountingContext : public GLContext {
  public:
    explicit CountingContext(EglSurfacelessContext& real) : real_(real) {}
    bool makeCurrent() override { return real_.makeCurrent(); }
    void swapBuffers() override {
        ++swaps;
        real_.swapBuffers();
    }
    bool hasDefaultFramebuffer() const override { return false; }
    std::string description() const override { return real_.description(); }
    int swaps = 0;

  private:
    EglSurfacelessContext& real_;
};

TEST(GLFrames, EachFrameSwapsOnceAndAtMostOneWaitsForTheGpu) {
    std::unique_ptr<EglSurfacelessContext> egl = EglSurfacelessContext::create();
    if (!egl) GTEST_SKIP() << "no EGL surfaceless context on this machine";
    CountingContext context(*egl);
    std::unique_ptr<GLRenderer> gl = GLRenderer::create(&context);
    ASSERT_TRUE(gl);
    RefPtr<Texture2D> blue(Texture2D::createWithImage(solidImage(2, 2, {0, 0, 255, 255})));
    RefPtr<Texture2D> target(Texture2D::createBlank(8, 8));
    AutoreleasePool::instance().drain();  // the RefPtrs hold them

    for (int i = 0; i < 4; ++i) {
        gl->beginFrame(Size(16, 16), Size(16, 16));
        gl->clear({1, 0, 0, 1});
        // A render-target pass inside the frame is not a frame of its own.
        gl->beginTarget(target.get(), Rect(0, 0, 8, 8));
        gl->clear({0, 1, 0, 1});
        gl->endTarget();
        gl->drawQuad(blue.get(), rectQuad(Rect(0, 0, 8, 8)), BlendFunc::opaque());
        gl->endFrame();
        EXPECT_EQ(context.swaps, i + 1);
        EXPECT_LE(egl->framesInFlight(), 1);
    }
    Image img;
    ASSERT_TRUE(gl->readFramebuffer(img));
    EXPECT_EQ(pixelAt(img, 2, 2), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(img, 12, 12), (Color4B{255, 0, 0, 255}));
}

// The stats' fill: pixels shaded over the window's, counted where the device shades them (inside
// the viewport and any scissor, into render targets too).
TEST(GLFrames, FillCountsThePixelsShadedOverTheWindows) {
    std::unique_ptr<EglSurfacelessContext> egl = EglSurfacelessContext::create();
    if (!egl) GTEST_SKIP() << "no EGL surfaceless context on this machine";
    std::unique_ptr<GLRenderer> gl = GLRenderer::create(egl.get());
    ASSERT_TRUE(gl);
    RefPtr<Texture2D> blue(Texture2D::createWithImage(solidImage(2, 2, {0, 0, 255, 255})));
    RefPtr<Texture2D> clear(Texture2D::createWithImage(solidImage(2, 2, {0, 0, 0, 0})));
    RefPtr<Texture2D> target(Texture2D::createBlank(8, 8));
    AutoreleasePool::instance().drain();
    struct Case {
        const char* what;
        std::function<void(Renderer&)> draw;
        double fill;
    } cases[] = {
        {"nothing but the clear", [](Renderer&) {}, 0},
        {"one opaque window-sized quad",
         [&](Renderer& r) { r.drawQuad(blue.get(), rectQuad(Rect(0, 0, 16, 16)), BlendFunc::opaque()); }, 1},
        {"a quad half off the window",
         [&](Renderer& r) { r.drawQuad(blue.get(), rectQuad(Rect(8, 0, 16, 16)), BlendFunc::alphaBlend()); },
         0.5},
        {"two quads over each other",
         [&](Renderer& r) {
             r.drawQuad(blue.get(), rectQuad(Rect(0, 0, 16, 16)), BlendFunc::alphaBlend());
             r.drawQuad(clear.get(), rectQuad(Rect(0, 0, 8, 8)), BlendFunc::alphaBlend());
         },
         1.25},
        {"a target's whole picture (8 x 8 of 16 x 16)",
         [&](Renderer& r) {
             r.beginTarget(target.get(), Rect(0, 0, 8, 8));
             r.drawQuad(blue.get(), rectQuad(Rect(0, 0, 8, 8)), BlendFunc::alphaBlend());
             r.endTarget();
         },
         0.25},
    };
    for (const Case& c : cases) {
        gl->beginFrame(Size(16, 16), Size(16, 16));
        gl->clear({0, 0, 0, 1});
        c.draw(*gl);
        gl->endFrame();
        EXPECT_NEAR(gl->lastFrameStats().fill(), c.fill, 1e-4) << c.what;
    }
}

}  // namespace
}  // namespace vx::test
