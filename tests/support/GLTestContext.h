#pragma once
// Rendering tests: a headless EGL context with a GLRenderer installed as Renderer::current().
// Tests that need GL derive from GLTest and are skipped where no EGL can be had.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Color.h"
#include "engine/platform/Image.h"
#include "engine/render/headless/HeadlessRenderer.h"

namespace vx::test {

class GLTestContext {
  public:
    // Null when no EGL context can be made.
    static std::unique_ptr<GLTestContext> create();
    ~GLTestContext();

    GLRenderer& renderer() { return gl_->renderer(); }
    // Throws the context away and makes a new one, then tells the renderer, as a host does
    // after the system took its GL surface.
    bool loseContext();

  private:
    std::unique_ptr<HeadlessRenderer> gl_;
};

// Pixel (x, y) of a picture read back top row first, with y counted from the bottom, as world
// coordinates are.
Color4B pixelAt(const Image& img, int x, int y);
// Component-wise distance.
int colorDistance(Color4B a, Color4B b);
// Solid-colour picture.
Image solidImage(int w, int h, Color4B c);
// w x h with a margin of `margin` transparent pixels round a patterned middle (all zero, as a
// trimmed picture's margin is), for the atlas and its kept parts.
Image framedPicture(int w, int h, int margin, uint8_t seed = 0);

class GLTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    GLRenderer& renderer() { return gl_->renderer(); }
    GLTestContext& gl() { return *gl_; }
    // One frame of `w` x `h` pixels showing world (0, 0, w, h); `draw` records inside it.
    template <class F>
    Image frame(int w, int h, F&& draw, Color4F background = {0, 0, 0, 1}) {
        renderer().beginFrame(Size(float(w), float(h)), Size(float(w), float(h)));
        renderer().clear(background);
        draw(renderer());
        renderer().endFrame();
        Image out;
        renderer().readFramebuffer(out);
        return out;
    }

  private:
    std::unique_ptr<GLTestContext> gl_;
};

}  // namespace vx::test

// Prints colours in assertion messages.
namespace vx {
void PrintTo(const Color4B& c, std::ostream* os);
}

namespace vx::test {
// An axis-aligned quad over `r` in world units, uv covering the whole texture, top-left first.
inline Quad rectQuad(Rect r, Color4B c = {255, 255, 255, 255}) {
    Quad q;
    q.bl = Vertex{{r.minX(), r.minY()}, {0, 1}, c};
    q.br = Vertex{{r.maxX(), r.minY()}, {1, 1}, c};
    q.tl = Vertex{{r.minX(), r.maxY()}, {0, 0}, c};
    q.tr = Vertex{{r.maxX(), r.maxY()}, {1, 0}, c};
    return q;
}
}  // namespace vx::test
