// Frame cost of the GL renderer on headless EGL: many sprites of one texture and of fifty, particle
// systems, and an erase stroke into a full-window render texture. Draw calls and quads per frame
// are reported as counters; every frame ends with glFinish so the time is the GL work too.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace vx;

// Ties the renderer pointer to the object that owns it: renderer points into headless, so it is
// valid only while headless lives. Moving a Gl keeps it valid, because the unique_ptr hands over
// the same heap object.
struct Gl {
    std::unique_ptr<HeadlessRenderer> headless;
    GLRenderer* renderer = nullptr;
    bool ok() const { return renderer != nullptr; }
};

// The function-local static is built on the first call and shared by the benchmarks. A failed
// create() is remembered too: renderer stays null, ok() is false, and each benchmark skips itself.
Gl& gl() {
    static Gl g = [] {
        Gl x;
        x.headless = HeadlessRenderer::create();
        if (x.headless) x.renderer = &x.headless->renderer();
        return x;
    }();
    return g;
}

// Fills four bytes per pixel, with alpha fixed at 255, so the default size of 32 gives 4,096
// bytes. The opaque alpha is what lets the erase benchmark use such a texture as a stamp.
RefPtr<Texture2D> solid(uint8_t r, uint8_t g, uint8_t b, int size = 32) {
    Image img;
    img.width = img.height = size;
    img.rgba.resize(size_t(size) * size_t(size) * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = 255;
    }
    return RefPtr<Texture2D>(Texture2D::createWithImage(img));
}

void frame(GLRenderer& r, Node* root) {
    r.beginFrame(Size(768, 1024), Size(768, 1024));
    r.clear(Color4F(0, 0, 0, 1));
    root->visit(r, AffineTransform::identity());
    r.endFrame();
    r.finish();
}

// Reads the statistics of the last frame only, not a sum or mean over the run, so call it after
// the timing loop.
void report(benchmark::State& state, GLRenderer& r) {
    state.counters["drawCalls"] = r.lastFrameStats().drawCalls;
    state.counters["quads"] = r.lastFrameStats().quads;
}

void spriteFrames(benchmark::State& state, int textures) {
    if (!gl().ok()) {
        state.SkipWithError("no EGL");
        return;
    }
    std::vector<RefPtr<Texture2D>> texs;
    // Red and green step by 5 per texture: with 50 textures the last gets red 245 and green 10.
    // From a 53rd texture on, i * 5 would pass 255 and wrap.
    for (int i = 0; i < textures; ++i) texs.push_back(solid(uint8_t(i * 5), uint8_t(255 - i * 5), 128));
    RefPtr<Node> root(Node::create());
    // The fixed seed gives the one-texture and fifty-texture runs the same positions and
    // rotations, so they differ only in their textures.
    Random::instance().seed(1);
    for (int i = 0; i < 500; ++i) {
        // Arrival order cycles the textures, as a scene built item by item does.
        Sprite* s = Sprite::createWithTexture(texs[size_t(i % textures)].get());
        s->setPosition(Random::instance().floatRange(0, 768), Random::instance().floatRange(0, 1024));
        s->setRotation(Random::instance().floatRange(0, 360));
        root->addChild(s);
    }
    // Empties the pool before timing, so releases left over from the setup don't count in the
    // first frame. The scene hangs on root, which a RefPtr holds.
    AutoreleasePool::instance().drain();
    for (auto _ : state) frame(*gl().renderer, root.get());
    report(state, *gl().renderer);
}

void BM_500SpritesOneTexture(benchmark::State& state) {
    spriteFrames(state, 1);
}
void BM_500SpritesFiftyTextures(benchmark::State& state) {
    spriteFrames(state, 50);
}

void BM_20ParticleSystemsOf200(benchmark::State& state) {
    if (!gl().ok()) {
        state.SkipWithError("no EGL");
        return;
    }
    auto tex = solid(255, 200, 100, 16);
    RefPtr<Node> root(Node::create());
    std::vector<ParticleSystem*> systems;
    ParticleConfig c;
    c.maxParticles = 200;
    c.lifespan = 2;
    // 100 particles a second living 2 seconds settle at 200, which is just maxParticles.
    c.emissionRate = 100;
    c.speed = 80;
    c.angleVariance = 180;
    c.gravity = Vec2(0, -50);
    c.startSize = 24;
    c.endSize = 4;
    c.blend = BlendFunc::additive();
    Random::instance().seed(1);
    for (int i = 0; i < 20; ++i) {
        ParticleSystem* ps = ParticleSystem::createWithConfig(c, tex.get());
        ps->setPosition(float(40 + (i % 5) * 170), float(150 + (i / 5) * 220));
        root->addChild(ps);
        systems.push_back(ps);
        // 150 steps of 1/60 s make 2.5 s, longer than the 2 s lifespan, so timing starts with
        // births and deaths in balance.
        for (int k = 0; k < 150; ++k) ps->update(1.0f / 60);  // warm up to full
    }
    AutoreleasePool::instance().drain();
    for (auto _ : state) {
        // The particle update is inside the timed loop, so the figure holds simulation as well as
        // drawing.
        for (ParticleSystem* ps : systems) ps->update(1.0f / 60);
        frame(*gl().renderer, root.get());
    }
    report(state, *gl().renderer);
}

void BM_FullWindowEraseStrokeOf300Stamps(benchmark::State& state) {
    if (!gl().ok()) {
        state.SkipWithError("no EGL");
        return;
    }
    RefPtr<Node> root(Node::create());
    RenderTexture* cover = RenderTexture::create(768, 1024);
    cover->setPosition(384, 512);
    root->addChild(cover);
    auto stampTex = solid(255, 255, 255, 32);
    Sprite* eraser = Sprite::createWithTexture(stampTex.get());
    eraser->setScale(3);
    // Scales what is already there by one minus the stamp's alpha: an opaque stamp pixel leaves 0.
    eraser->setBlendFunc(BlendFunc{blend::kZero, blend::kOneMinusSrcAlpha});
    root->addChild(eraser, -1);
    AutoreleasePool::instance().drain();
    Random::instance().seed(1);
    for (auto _ : state) {
        // Makes the cover opaque again on each iteration; without it, later strokes would pass
        // over pixels already erased.
        cover->beginWithClear(0, 0, 0, 1);
        cover->end();
        cover->begin();
        for (int i = 0; i < 300; ++i) {
            eraser->setPosition(float(100 + i * 2), float(200 + (i % 50) * 10));
            eraser->setRotation(float(Random::instance().intRange(0, 359)));
            // Only alpha is written, so the stamp makes the cover transparent and leaves its
            // colour alone. The mask is set and restored around each stamp, so that cost is
            // counted 300 times.
            cover->setColorMask(false, false, false, true);
            cover->visitNode(eraser);
            cover->setColorMask(true, true, true, true);
        }
        cover->end();
        // The eraser is a child of root, so frame() visits it too; this parks it far outside the
        // 768 x 1024 window until the next stroke.
        eraser->setPosition(100000, 100000);
        frame(*gl().renderer, root.get());  // shows the cover; keeps its picture for a context loss
    }
    report(state, *gl().renderer);
}

}  // namespace

BENCHMARK(BM_500SpritesOneTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_500SpritesFiftyTextures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_20ParticleSystemsOf200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullWindowEraseStrokeOf300Stamps)->Unit(benchmark::kMillisecond);
