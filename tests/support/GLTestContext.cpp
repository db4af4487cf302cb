/*
 * Owns the headless GL context of a rendering test and supplies pictures to draw and compare.
 * GLTest makes the context in SetUp and gives it up in TearDown, after everything that may still
 * use it. Pictures are packed RGBA, four bytes a pixel.
 */
#include "GLTestContext.h"

#include <ostream>

#include "engine/base/AutoreleasePool.h"

namespace vx::test {

std::unique_ptr<GLTestContext> GLTestContext::create() {
    auto gl = HeadlessRenderer::create();
    if (!gl) return nullptr;
    std::unique_ptr<GLTestContext> t(new GLTestContext());
    t->gl_ = std::move(gl);
    return t;
}

GLTestContext::~GLTestContext() = default;

bool GLTestContext::loseContext() {
    return gl_->recreateContext();
}

Color4B pixelAt(const Image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return Color4B(0, 0, 0, 0);
    // Row 0 is the top, so y is flipped: in a 4 x 3 picture, pixel (1, 0) lies in row 2 and i = (2
    // * 4 + 1) * 4 = 36.
    const size_t i = (size_t(img.height - 1 - y) * size_t(img.width) + size_t(x)) * 4;
    return Color4B(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]);
}

int colorDistance(Color4B a, Color4B b) {
    auto d = [](uint8_t p, uint8_t q) { return p > q ? p - q : q - p; };
    // The largest channel difference counts, not the sum: differences of 3, 0, 7 and 1 give 7.
    return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b), d(a.a, b.a)});
}

Image solidImage(int w, int h, Color4B c) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = c.r;
        img.rgba[i + 1] = c.g;
        img.rgba[i + 2] = c.b;
        img.rgba[i + 3] = c.a;
    }
    return img;
}

Image framedPicture(int w, int h, int margin, uint8_t seed) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(size_t(w) * size_t(h) * 4, 0);
    // A margin of half the width or height or more leaves nothing to fill, and the picture stays
    // all zero.
    for (int y = margin; y < h - margin; ++y)
        for (int x = margin; x < w - margin; ++x) {
            uint8_t* p = &img.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(x * 37 + seed);
            p[1] = uint8_t(y * 53 + seed * 3);
            p[2] = uint8_t((x ^ y) * 29);
            // Alpha cycles through 120, 165, 210 and 255, so no patterned pixel can pass for the
            // transparent margin.
            p[3] = uint8_t(120 + ((x + y) % 4) * 45);
        }
    return img;
}

void GLTest::SetUp() {
    gl_ = GLTestContext::create();
    // A skip here leaves out the test body but not TearDown, which then runs with a null gl_.
    if (!gl_) GTEST_SKIP() << "no EGL surfaceless context on this machine";
}

void GLTest::TearDown() {
    // Pooled objects go first, while the context their GL resources would need still exists.
    AutoreleasePool::instance().drain();
    Renderer::setCurrent(nullptr);
    gl_.reset();
}

}  // namespace vx::test

namespace vx {
void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

}  // namespace vx
