// Culling: sprites, labels, colour layers, progress timers and particles whose world box misses the
// target being drawn, or that are fully transparent under a blend where that changes nothing, are
// not sent to the renderer; they still update. A scene drawn with culling on and off gives the same
// pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RenderFrontEnd.h"
#include "engine/render/font/FontLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/GLTestContext.h"

namespace vx::test {
namespace {

RefPtr<Texture2D> solidTexture(int w, int h, Color4B c) {
    return RefPtr<Texture2D>(Texture2D::createWithImage(solidImage(w, h, c)));
}

// Quads the null renderer counted for one frame of `root` over a 100 x 100 world.
unsigned quadsDrawn(Node* root, bool culling = true) {
    NullRenderer r;
    r.setCulling(culling);
    r.beginFrame(Size(100, 100), Size(100, 100));
    root->visit(r, AffineTransform::identity());
    r.endFrame();
    return r.lastFrameStats().quads;
}

TEST(Culling, SpritesAndLayersOffTheTargetOrInvisibleAreNotSent) {
    auto tex = solidTexture(20, 20, {255, 255, 255, 255});
    struct Case {
        const char* name;
        Vec2 position;  // of a 20 x 20 sprite, anchored at its centre
        float rotation;
        uint8_t opacity;
        BlendFunc blend;
        bool drawn;
    };
    const BlendFunc premultiplied{blend::kOne, blend::kOneMinusSrcAlpha};
    const Case cases[] = {
        {"inside", {50, 50}, 0, 255, BlendFunc::alphaBlend(), true},
        {"over the left edge", {5, 50}, 0, 255, BlendFunc::alphaBlend(), true},
        {"touching the left edge from outside", {-10, 50}, 0, 255, BlendFunc::alphaBlend(), false},
        {"touching the top edge from outside", {50, 110}, 0, 255, BlendFunc::alphaBlend(), false},
        {"just over the right edge", {109.9f, 50}, 0, 255, BlendFunc::alphaBlend(), true},
        {"parked far away", {100000, 100000}, 0, 255, BlendFunc::alphaBlend(), false},
        // Turned 45 degrees its box reaches 14.1 from the centre: at -12 a corner is on the target.
        {"turned, a corner over the edge", {-12, 50}, 45, 255, BlendFunc::alphaBlend(), true},
        {"turned, all outside", {-15, 50}, 45, 255, BlendFunc::alphaBlend(), false},
        {"opacity 0, alpha blend", {50, 50}, 0, 0, BlendFunc::alphaBlend(), false},
        {"opacity 0, additive", {50, 50}, 0, 0, BlendFunc::additive(), false},
        {"opacity 0, erasing", {50, 50}, 0, 0, BlendFunc{blend::kZero, blend::kOneMinusSrcAlpha}, false},
        // Colour still adds up when the source factor is one: the quad is needed.
        {"opacity 0, premultiplied blend", {50, 50}, 0, 0, premultiplied, true},
        {"opacity 0, opaque blend", {50, 50}, 0, 0, BlendFunc::opaque(), true},
        {"opacity 1", {50, 50}, 0, 1, BlendFunc::alphaBlend(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Sprite> s(Sprite::createWithTexture(tex.get()));
        s->setPosition(c.position);
        s->setRotation(c.rotation);
        s->setOpacity(c.opacity);
        s->setBlendFunc(c.blend);
        EXPECT_EQ(quadsDrawn(s.get()), c.drawn ? 1u : 0u);
        EXPECT_EQ(quadsDrawn(s.get(), false), 1u) << "with culling off everything is sent";

        RefPtr<LayerColor> layer(LayerColor::create(Color4B(10, 20, 30, c.opacity), 20, 20));
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setAnchorPoint(Vec2(0.5f, 0.5f));
        layer->setPosition(c.position);
        layer->setRotation(c.rotation);
        layer->setBlendFunc(c.blend);
        EXPECT_EQ(quadsDrawn(layer.get()), c.drawn ? 1u : 0u) << "colour layer";
    }
}

TEST(Culling, ChildrenOfACulledNodeAreJudgedOnTheirOwn) {
    auto tex = solidTexture(20, 20, {255, 255, 255, 255});
    RefPtr<Sprite> parent(Sprite::createWithTexture(tex.get()));
    parent->setPosition(-50, 50);  // off the target
    Sprite* child = Sprite::createWithTexture(tex.get());
    child->setPosition(70, 10);  // at (10, 50) in the world: on it
    parent->addChild(child);
    Sprite* hidden = Sprite::createWithTexture(tex.get());
    hidden->setPosition(10, 10);
    parent->addChild(hidden);
    parent->setOpacity(0);  // opacity is the node's own: the children still show
    EXPECT_EQ(quadsDrawn(parent.get()), 1u);
    AutoreleasePool::instance().drain();
}

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(Culling, LabelsAndProgressTimersOffTheTargetAreNotSent) {
    FontLibrary::setDefaultFontPath(kFont);
    RefPtr<Label> label(Label::create("Culled", "", 16));
    ASSERT_TRUE(label);
    if (!label->getTexture()) GTEST_SKIP() << "no font available";
    label->setPosition(50, 50);
    const unsigned onTarget = quadsDrawn(label.get());
    label->setPosition(-500, 50);
    EXPECT_EQ(quadsDrawn(label.get()), 0u);
    EXPECT_EQ(quadsDrawn(label.get(), false), onTarget);

    auto tex = solidTexture(20, 20, {255, 255, 255, 255});
    RefPtr<ProgressTimer> bar(ProgressTimer::create(Sprite::createWithTexture(tex.get())));
    ASSERT_TRUE(bar);
    bar->setPercentage(60);
    NullRenderer r;
    for (const Vec2 at : {Vec2(50, 50), Vec2(300, 50)}) {
        bar->setPosition(at);
        r.beginFrame(Size(100, 100), Size(100, 100));
        bar->visit(r, AffineTransform::identity());
        r.endFrame();
        if (at.x < 100)
            EXPECT_GT(r.lastFrameStats().triangles, 0u);
        else
            EXPECT_EQ(r.lastFrameStats().triangles, 0u);
    }
    AutoreleasePool::instance().drain();
}

TEST(Culling, ParticlesOffTheTargetAreNotSentButKeepUpdating) {
    ParticleConfig c;
    c.maxParticles = 100;
    c.emissionRate = 600;
    c.lifespan = 10;
    c.startSize = 4;
    c.endColor = c.startColor;                       // stays opaque
    c.sourcePositionVariance = Vec2(40, 0);          // a row 80 wide round the emitter
    c.positionType = ParticlePositionType::Grouped;  // moves with it
    auto tex = solidTexture(4, 4, {255, 255, 255, 255});
    RefPtr<ParticleSystem> ps(ParticleSystem::createWithConfig(c, tex.get()));
    ps->setPosition(100000, 100000);  // parked, as scenes park nodes
    for (int i = 0; i < 30; ++i) ps->update(1.0f / 60);
    EXPECT_EQ(ps->activeParticleCount(), 100u) << "it emitted while parked";
    EXPECT_EQ(quadsDrawn(ps.get()), 0u);
    EXPECT_EQ(quadsDrawn(ps.get(), false), 100u);

    // Straddling the left edge: only the particles on the target are sent.
    ps->setPosition(0, 50);
    unsigned inside = 0;
    for (const auto& p : ps->particles()) inside += (p.pos.x + 2 > 0) ? 1 : 0;
    EXPECT_GT(inside, 10u);
    EXPECT_LT(inside, 90u);
    EXPECT_EQ(quadsDrawn(ps.get()), inside);

    // Faded to nothing under an alpha blend: not sent.
    ps->setPosition(50, 50);
    ps->mutableConfig().endColor = Color4F(1, 1, 1, 0);
    ps->resetSystem();
    ps->mutableConfig().startColor = Color4F(1, 1, 1, 0);
    for (int i = 0; i < 30; ++i) ps->update(1.0f / 60);
    EXPECT_GT(ps->activeParticleCount(), 0u);
    EXPECT_EQ(quadsDrawn(ps.get()), 0u);
}

TEST(Culling, ASystemJudgedWholeSendsWhatJudgingEachParticleWould) {
    // The truth: every particle's quad with nothing culled, each then judged against the 100 x 100
    // world. The null renderer itself only counts, so a system wholly on it sends stand-ins.
    struct Capture : NullRenderer {
        std::vector<Quad> quads;
        void drawQuad(Texture2D*, const Quad& q, BlendFunc) override { quads.push_back(q); }
    };
    ParticleConfig c;
    c.maxParticles = 80;
    c.emissionRate = 600;
    c.lifespan = 10;
    c.startSize = 6;
    c.startSizeVariance = 4;
    c.startSpinVariance = 180;  // turned squares reach further than their half side
    c.endColor = c.startColor;
    c.sourcePositionVariance = Vec2(12, 12);
    c.positionType = ParticlePositionType::Grouped;
    auto tex = solidTexture(4, 4, {255, 255, 255, 255});
    RefPtr<ParticleSystem> spread(ParticleSystem::createWithConfig(c, tex.get()));
    c.sourcePositionVariance = Vec2(0, 0);  // every centre on the emitter: only corners reach out
    RefPtr<ParticleSystem> point(ParticleSystem::createWithConfig(c, tex.get()));
    for (ParticleSystem* ps : {spread.get(), point.get()})
        for (int i = 0; i < 30; ++i) ps->update(1.0f / 60);
    struct Place {
        ParticleSystem* ps;
        Vec2 at;
        float rotation, scale;
    };
    ParticleSystem* const s = spread.get();
    ParticleSystem* const p = point.get();
    for (const Place& place :
         {Place{s, {50, 50}, 0, 1}, Place{s, {2, 50}, 0, 1}, Place{s, {97, 50}, 0, 1},
          Place{s, {50, 96}, 30, 2}, Place{s, {50, 3}, -45, 0.5f}, Place{s, {400, 50}, 0, 1},
          Place{s, {-14, -14}, 10, 1}, Place{p, {-4, 50}, 0, 1}, Place{p, {104, 50}, 0, 1},
          Place{p, {50, -3}, 0, 2}, Place{p, {-9, 50}, 0, 1}}) {
        ParticleSystem* ps = place.ps;
        ps->setPosition(place.at);
        ps->setRotation(place.rotation);
        ps->setScale(place.scale);
        Capture all;
        all.setCulling(false);
        all.beginFrame(Size(100, 100), Size(100, 100));
        ps->visit(all, AffineTransform::identity());
        all.endFrame();
        ASSERT_GT(all.quads.size(), 10u);
        unsigned on = 0;
        for (const Quad& q : all.quads) {
            const Rect b = q.bounds();
            on += (b.maxX() <= 0 || b.minX() >= 100 || b.maxY() <= 0 || b.minY() >= 100) ? 0 : 1;
        }
        EXPECT_EQ(quadsDrawn(ps), on) << place.at.x << "," << place.at.y;
        Capture judged;
        judged.beginFrame(Size(100, 100), Size(100, 100));
        ps->visit(judged, AffineTransform::identity());
        judged.endFrame();
        EXPECT_EQ(judged.quads.size(), on) << place.at.x << "," << place.at.y;
    }
}

TEST(Culling, APassIsJudgedByItsOwnArea) {
    auto tex = solidTexture(8, 8, {255, 255, 255, 255});
    RefPtr<Texture2D> target(Texture2D::createBlank(32, 32));
    RefPtr<Sprite> s(Sprite::createWithTexture(tex.get()));
    NullRenderer r;
    struct Case {
        Vec2 position;
        bool drawn;
    };
    // The pass shows world (200, 200)-(232, 232).
    for (const Case c : {Case{{216, 216}, true}, Case{{50, 50}, false}, Case{{240, 216}, false}}) {
        s->setPosition(c.position);
        r.beginFrame(Size(100, 100), Size(100, 100));
        r.beginTarget(target.get(), Rect(200, 200, 32, 32));
        s->visit(r, AffineTransform::identity());
        r.endTarget();
        s->visit(r, AffineTransform::identity());  // and into the frame, where (50, 50) lies
        r.endFrame();
        const unsigned inFrame = c.position.x < 100 ? 1u : 0u;
        EXPECT_EQ(r.lastFrameStats().quads, (c.drawn ? 1u : 0u) + inFrame) << c.position.x;
    }
}

class GLCulling : public GLTest {};

TEST_F(GLCulling, AFrameDrawsTheSamePixelsWithAndWithoutCulling) {
    // Sprites over every edge, turned, parked, invisible; a layer, a label and particles half off.
    Image picture = solidImage(16, 16, {200, 60, 90, 255});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) picture.rgba[(size_t(y) * 16 + size_t(x)) * 4 + 1] = uint8_t(x * 16);
    RefPtr<Texture2D> tex(Texture2D::createWithImage(picture));
    RefPtr<Node> root(Node::create());
    const float places[][3] = {{-7, 40, 0},    {-9, 60, 0},   {130, 20, 30}, {70, -6, 45}, {64, 133, 10},
                               {-12, -12, 60}, {140, 140, 5}, {64, 64, 12},  {2000, 64, 0}};
    for (const auto& p : places) {
        Sprite* s = Sprite::createWithTexture(tex.get());
        s->setPosition(p[0], p[1]);
        s->setRotation(p[2]);
        root->addChild(s);
    }
    Sprite* faded = Sprite::createWithTexture(tex.get());
    faded->setOpacity(0);
    faded->setPosition(30, 90);
    root->addChild(faded);
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 255, 120), 40, 40);
    layer->setPosition(-30, 100);
    root->addChild(layer);
    FontLibrary::setDefaultFontPath(kFont);
    if (Label* label = Label::create("edge", "", 20)) {
        label->setPosition(120, 64);
        root->addChild(label);
    }
    ParticleConfig c;
    c.maxParticles = 60;
    c.emissionRate = 600;
    c.lifespan = 4;
    c.speed = 60;
    c.angleVariance = 180;
    c.blend = BlendFunc::additive();
    ParticleSystem* ps = ParticleSystem::createWithConfig(c, tex.get());
    ps->setPosition(4, 4);
    root->addChild(ps);
    for (int i = 0; i < 40; ++i) ps->update(1.0f / 60);
    AutoreleasePool::instance().drain();
    // An opaque cover over the whole frame with a hole erased in it, as the salon's is, then a
    // sprite over it: what lies beneath shows only through the hole.
    RenderTexture* cover = RenderTexture::create(128, 128);
    cover->setPosition(64, 64);
    cover->beginWithClear(0.3f, 0.1f, 0.2f, 1);
    cover->end();
    root->addChild(cover);
    Sprite* onTop = Sprite::createWithTexture(tex.get());
    onTop->setPosition(100, 20);
    root->addChild(onTop);
    frame(128, 128, [&](Renderer&) {});  // reads the cover back: its see-through part is known
    auto erase = [&](Vec2 at) {
        Sprite* hole = Sprite::createWithTexture(tex.get());
        hole->setBlendFunc(BlendFunc{blend::kZero, blend::kOneMinusSrcAlpha});
        hole->setPosition(at);
        hole->setRotation(20);
        cover->begin();
        cover->visitNode(hole);
        cover->end();
    };

    auto draw = [&](bool culling) {
        renderer().setCulling(culling);
        Image img = frame(128, 128, [&](Renderer& r) { root->visit(r, AffineTransform::identity()); });
        renderer().setCulling(true);
        return img;
    };
    auto compare = [&](const char* when, bool fewerCalls = false) {
        SCOPED_TRACE(when);
        const Image culled = draw(true);
        const unsigned culledQuads = renderer().lastFrameStats().quads;
        const unsigned culledCalls = renderer().lastFrameStats().drawCalls;
        const Image all = draw(false);
        EXPECT_LT(culledQuads, renderer().lastFrameStats().quads);
        if (fewerCalls) EXPECT_LT(culledCalls, renderer().lastFrameStats().drawCalls);
        ASSERT_EQ(culled.rgba.size(), all.rgba.size());
        EXPECT_TRUE(culled.rgba == all.rgba) << "culling changed a pixel";
    };
    compare("the cover whole: nothing beneath is drawn", true);
    erase(Vec2(30, 40));
    compare("just erased: the hole is known as far as the box drawn into");
    compare("the hole known: what lies beneath is drawn through it");
    erase(Vec2(127, 90));
    draw(true);
    compare("a hole at the edge");
}

}  // namespace
}  // namespace vx::test
