// Passes into transient pictures (a transition's or a grid's snapshot, drawn again every frame):
// one that repeats the last is left out, one that changes a little is drawn again only where it
// changed, and in every case the picture ends as a fresh pass would leave it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "support/GLTestContext.h"

namespace vx::test {
namespace {

constexpr int kSize = 64;

Image pattern(int w, int h, uint8_t seed) {
    Image img = solidImage(w, h, {0, 0, 0, 160});  // the clear shows through
    for (size_t i = 0; i < img.rgba.size(); ++i)
        if (i % 4 != 3) img.rgba[i] = uint8_t(i * 37 + seed * 11);
    return img;
}

// What the snapshot's pass draws; each step of a test changes some of it.
struct Look {
    Color4F clear{0, 0, 0, 0};
    bool clears = true;
    Rect dot{4, 4, 6, 6};              // a flat quad
    Rect chip{40, 40, 10, 10};         // a textured quad ...
    Texture2D* chipTexture = nullptr;  // ... drawn from this (the backdrop's when null)
    Rect far{50, 4, 8, 8};             // a flat quad in another corner
    uint8_t farAlpha = 255;
};

class GLSnapshots : public GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        snapshot = Texture2D::createBlank(kSize, kSize);
        snapshot->setTransient(true);
        backdrop = Texture2D::createWithImage(pattern(8, 8, 1));
        other = Texture2D::createWithImage(pattern(4, 4, 2));
        inner = Texture2D::createBlank(8, 8);  // a render target the pass draws from
        paintInner({1, 0.5f, 0, 1});
    }

    void paintInner(Color4F c) {
        renderer().beginTarget(inner.get(), Rect(0, 0, 8, 8));
        renderer().clear(c);
        renderer().endTarget();
    }

    void drawLook(Renderer& r, const Look& look) {
        if (look.clears) r.clear(look.clear);
        r.drawQuad(backdrop.get(), rectQuad(Rect(0, 0, kSize, kSize)), BlendFunc::alphaBlend());
        r.drawQuad(nullptr, rectQuad(look.dot, {0, 255, 0, 255}), BlendFunc::alphaBlend());
        r.drawQuad(look.chipTexture ? look.chipTexture : backdrop.get(), rectQuad(look.chip),
                   BlendFunc::alphaBlend());
        r.drawQuad(inner.get(), rectQuad(Rect(20, 30, 8, 8)), BlendFunc::alphaBlend());
        r.drawQuad(nullptr, rectQuad(look.far, {255, 255, 255, look.farAlpha}), BlendFunc::alphaBlend());
    }

    // A frame that draws the look into the snapshot and shows it; the draw calls it made.
    unsigned showFrame(const Look& look) {
        renderer().beginFrame(Size(kSize, kSize), Size(kSize, kSize));
        renderer().clear({0, 0, 0, 1});
        renderer().beginTarget(snapshot.get(), Rect(0, 0, kSize, kSize));
        drawLook(renderer(), look);
        renderer().endTarget();
        renderer().drawQuad(snapshot.get(), rectQuad(Rect(0, 0, kSize, kSize)), BlendFunc::alphaBlend());
        renderer().endFrame();
        return renderer().lastFrameStats().drawCalls;
    }

    // The snapshot's picture against the same look drawn into a picture never drawn into before
    // (and, for a pass without a clear, what the snapshot held before it).
    void expectAsFresh(const Look& look, const Image* before, const char* step) {
        Image got, want;
        ASSERT_TRUE(renderer().readTexture(snapshot.get(), got));
        RefPtr<Texture2D> fresh(Texture2D::createBlank(kSize, kSize));
        fresh->setTransient(true);
        if (before) fresh->setImage(*before);
        renderer().beginFrame(Size(kSize, kSize), Size(kSize, kSize));
        renderer().beginTarget(fresh.get(), Rect(0, 0, kSize, kSize));
        drawLook(renderer(), look);
        renderer().endTarget();
        renderer().endFrame();
        ASSERT_TRUE(renderer().readTexture(fresh.get(), want));
        EXPECT_TRUE(got.rgba == want.rgba) << step;
    }

    RefPtr<Texture2D> snapshot, backdrop, other, inner;
};

TEST_F(GLSnapshots, EachStepEndsWithTheFreshPassPictureAndARepeatSendsNothing) {
    Look look;
    const unsigned whole = showFrame(look);
    expectAsFresh(look, nullptr, "first");
    EXPECT_EQ(showFrame(look), 1u) << "a repeat: only the frame's quad is drawn";
    expectAsFresh(look, nullptr, "repeat");

    struct Step {
        const char* what;
        std::function<void(Look&)> change;
        // A texture uploaded again while the pass is recorded sends the pass as it goes, so the
        // pass is remembered from the next frame on.
        bool sentAsItGoes = false;
    };
    const std::vector<Step> steps = {
        {"a flat quad moves", [](Look& l) { l.dot.origin = Vec2(12, 20); }},
        {"quads in two corners change",
         [](Look& l) {
             l.dot.origin = Vec2(6, 6);
             l.farAlpha = 128;
         }},
        {"a quad draws from another texture", [this](Look& l) { l.chipTexture = other.get(); }},
        // Not exact in 8 bits: the parts drawn again from here on are cleared by GL itself.
        {"the clear colour changes", [](Look& l) { l.clear = Color4F(0.1f, 0.3f, 0.7f, 0.5f); }},
        {"a texture drawn from gets new pixels", [this](Look&) { backdrop->setImage(pattern(8, 8, 3)); },
         true},
        {"a render target drawn from is drawn into",
         [this](Look&) {
             paintInner({0, 0.5f, 1, 1});
         }},
        {"a quad leaves the picture", [](Look& l) { l.far.origin = Vec2(kSize + 4, 4); }},
        {"the picture itself gets other pixels",
         [this](Look&) { snapshot->setImage(pattern(kSize, kSize, 4)); }},
    };
    for (const Step& s : steps) {
        s.change(look);
        const unsigned calls = showFrame(look);
        EXPECT_GT(calls, 1u) << s.what;
        expectAsFresh(look, nullptr, s.what);
        if (s.sentAsItGoes) {
            EXPECT_GT(showFrame(look), 1u) << s.what;
        }
        EXPECT_EQ(showFrame(look), 1u) << s.what << ", then repeated";
        expectAsFresh(look, nullptr, s.what);
    }
    EXPECT_GT(whole, 1u);
}

TEST_F(GLSnapshots, APassWithoutAClearDrawsOverWhatWasThereEveryTime) {
    Look look;
    look.clears = false;
    look.farAlpha = 100;  // translucent: each pass darkens what it covers further
    showFrame(look);
    for (int i = 0; i < 2; ++i) {
        Image before;
        ASSERT_TRUE(renderer().readTexture(snapshot.get(), before));
        EXPECT_GT(showFrame(look), 1u);
        expectAsFresh(look, &before, "drawn over");
    }
}

TEST_F(GLSnapshots, AfterALostContextThePassIsDrawnWhole) {
    Look look;
    showFrame(look);
    showFrame(look);
    ASSERT_TRUE(gl().loseContext());
    EXPECT_GT(showFrame(look), 1u);
    expectAsFresh(look, nullptr, "after the loss");
    EXPECT_EQ(showFrame(look), 1u);
}

}  // namespace
}  // namespace vx::test
