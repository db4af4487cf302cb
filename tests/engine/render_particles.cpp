// Particle systems from the standard property list: keys and variances, emission, duration,
// stop/reset, modes, position types, embedded textures (gzipped or plain) and damaged files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <map>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Base64.h"
#include "engine/base/Random.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/RenderFrontEnd.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

// Builds particle property lists as text, writes them to a temporary directory and checks the
// systems created from them against numbers that can be worked out by hand. A table of defaults
// plus a test's overrides becomes the XML, the fixture saves it under a name and creates the
// system by that name, and the system is then stepped in fixed sixtieths of a second. Search
// paths, texture cache, random generator and autorelease pool are shared singletons, so the
// fixture sets them up before a test and clears paths, cache and pool after it. The last test
// skips the file, fills a config in code and draws through GL to count draw calls.
std::vector<uint8_t> gzip(const std::vector<uint8_t>& in) {
    // The zeroed allocator fields make zlib use its own malloc and free; deflateInit2 reads them,
    // so they must be set before it.
    z_stream z{};
    // 15 is the largest window; the 16 added to it asks for a gzip header and trailer in place of
    // the zlib ones.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The data goes through a single deflate call, so the output must fit at once. The spare 256
    // bytes hold the header, the trailer and the slight growth of input that does not shrink, such
    // as a PNG, which is compressed already.
    std::vector<uint8_t> out(in.size() + 256);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the unused tail, which would otherwise be encoded as zero bytes after the gzip trailer.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A particle plist: every key as <real>, overridable; the texture embedded.
std::string plist(std::map<std::string, double> keys, const std::string& textureData,
                  const std::string& textureName = "spark.png") {
    // Defaults for an endless emitter in gravity mode: 50 particles living 2 seconds give 25 per
    // second, thrown upwards at 60 against a gravity of -100. Several variances are not zero, so a
    // test that expects exact positions or counts has to override them.
    std::map<std::string, double> base = {
        {"maxParticles", 50},
        {"angle", 90},
        {"angleVariance", 10},
        {"duration", -1},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},
        {"startColorRed", 1},
        {"startColorGreen", 0.5},
        {"startColorBlue", 0},
        {"startColorAlpha", 1},
        {"startColorVarianceRed", 0},
        {"startColorVarianceGreen", 0},
        {"startColorVarianceBlue", 0},
        {"startColorVarianceAlpha", 0},
        {"finishColorRed", 0},
        {"finishColorGreen", 0},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0},
        {"finishColorVarianceRed", 0},
        {"finishColorVarianceGreen", 0},
        {"finishColorVarianceBlue", 0},
        {"finishColorVarianceAlpha", 0},
        {"startParticleSize", 20},
        {"startParticleSizeVariance", 4},
        {"finishParticleSize", 5},
        {"finishParticleSizeVariance", 0},
        {"sourcePositionx", 160},
        {"sourcePositiony", 240},
        {"sourcePositionVariancex", 7},
        {"sourcePositionVariancey", 3},
        {"rotationStart", 0},
        {"rotationStartVariance", 0},
        {"rotationEnd", 90},
        {"rotationEndVariance", 0},
        {"emitterType", 0},
        {"gravityx", 0},
        {"gravityy", -100},
        {"speed", 60},
        {"speedVariance", 5},
        {"radialAcceleration", 0},
        {"radialAccelVariance", 0},
        {"tangentialAcceleration", 0},
        {"tangentialAccelVariance", 0},
        {"maxRadius", 100},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"minRadiusVariance", 0},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
        {"particleLifespan", 2},
        {"particleLifespanVariance", 0.5},
    };
    // An override replaces the default of the same name, so a key is written once; a name not in
    // the table is added.
    for (auto& [k, v] : keys) base[k] = v;
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (auto& [k, v] : base) {
        if (std::isnan(v)) continue;  // NaN: leave the key out
        s += "<key>" + k + "</key><real>" + std::to_string(v) + "</real>\n";
    }
    s += "<key>textureFileName</key><string>" + textureName + "</string>\n";
    // Without data the key is left out altogether rather than written empty, so only a picture
    // file can supply the texture.
    if (!textureData.empty()) s += "<key>textureImageData</key><string>" + textureData + "</string>\n";
    s += "</dict></plist>\n";
    return s;
}

// Gives a test an empty directory as the only search path, a cleared texture cache and a fixed
// random seed, so that neither an earlier test nor chance decides the result. It needs no GL
// context: the systems are only updated, or visited with a renderer that records.
class ParticleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileSystem::instance().setSearchPaths({dir.path()});
        FileSystem::instance().resetMissingLog();
        TextureCache::instance().removeAllTextures();
        Random::instance().seed(7);
        // One 8 x 8 picture in both embedded forms; its width of 8 is how a test recognises that
        // this texture was decoded.
        png = encodePng(solidImage(8, 8, {255, 255, 255, 255}));
        gzipped = Base64::encode(gzip(png));
        plain = Base64::encode(png);
    }
    void TearDown() override {
        // The pool is drained while the cache is still filled and the search path still set; the
        // directory itself goes later, with the fixture's members.
        AutoreleasePool::instance().drain();
        TextureCache::instance().removeAllTextures();
        FileSystem::instance().setSearchPaths({});
    }
    // Writes the text and reads it back through the file system, as a game would. The result is a
    // raw pointer that may be null, and no test keeps a reference to it: use it only before the
    // pool is drained.
    ParticleSystem* load(const std::string& text, const std::string& name = "fx.plist") {
        dir.write(name, text);
        return ParticleSystem::create(name);
    }
    static void run(ParticleSystem* ps, float seconds) {
        // The step count is rounded, not truncated, so a product just under a whole number does
        // not lose a step: 0.5 seconds is 30 updates, 0.6 is 36.
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) ps->update(1.0f / 60);
    }
    vxtest::TempDir dir;
    std::vector<uint8_t> png;
    std::string gzipped, plain;
};

TEST_F(ParticleTest, ReadsEveryKeyOfTheFile) {
    ParticleSystem* ps = load(plist({}, gzipped));
    ASSERT_NE(ps, nullptr);
    const ParticleConfig& c = ps->config();
    EXPECT_EQ(c.maxParticles, 50u);
    EXPECT_FLOAT_EQ(c.emissionRate, 25.0f);  // maxParticles / lifespan
    // The inner parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(c.blend, (BlendFunc{blend::kSrcAlpha, blend::kOne}));
    EXPECT_EQ(c.mode, ParticleEmitterMode::Gravity);
    EXPECT_FLOAT_EQ(c.gravity.y, -100);
    EXPECT_FLOAT_EQ(c.speed, 60);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.endColor.b, 1);
    EXPECT_FLOAT_EQ(c.startSizeVariance, 4);
    EXPECT_FLOAT_EQ(c.endSpin, 90);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 0.5f);
    // The source position becomes the node's own position and is not looked for in the config;
    // only its variance is.
    EXPECT_EQ(ps->getPosition(), Vec2(160, 240));
    EXPECT_FLOAT_EQ(c.sourcePositionVariance.x, 7);
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->pixelsWide(), 8);
}

TEST_F(ParticleTest, FixtureFileWithAGzippedTextureRunsAndDraws) {
    FileSystem::instance().setSearchPaths({std::string(VX_FIXTURE_DIR) + "/render/"});
    ParticleSystem* ps = ParticleSystem::create("sparkle.plist");
    ASSERT_NE(ps, nullptr);
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->pixelsWide(), 16);
    EXPECT_EQ(ps->getTexture()->image().rgba[3], 0);  // a soft dot: transparent corner
    EXPECT_EQ(ps->getTotalParticles(), 120u);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 80.0f);
    EXPECT_EQ(ps->getBlendFunc(), BlendFunc::additive());
    // At 80 per second, 3 seconds would emit 240, twice the maximum, so by now the count is held
    // by the cap and by particles dying, not by the start-up.
    run(ps, 3);
    EXPECT_GT(ps->activeParticleCount(), 90u);
    EXPECT_LE(ps->activeParticleCount(), 120u);
    // Deterministic: the same seed gives the same particles.
    Random::instance().seed(99);
    // The generator is shared, so the first system must be created and run to its end before the
    // seed is set again; stepping the two in turn would let each take numbers from the other.
    // Seeding before create also covers numbers drawn there.
    ParticleSystem* a = ParticleSystem::create("sparkle.plist");
    run(a, 1);
    Random::instance().seed(99);
    ParticleSystem* b = ParticleSystem::create("sparkle.plist");
    run(b, 1);
    ASSERT_EQ(a->activeParticleCount(), b->activeParticleCount());
    for (size_t i = 0; i < a->particles().size(); ++i)
        EXPECT_EQ(a->particles()[i].pos, b->particles()[i].pos);
}

TEST_F(ParticleTest, EmbeddedTexturesGzippedOrPlainAndFilesBesideThePlist) {
    struct Case {
        const char* name;
        std::string data;
        bool writeFile;
        bool textured;
    };
    const Case cases[] = {
        {"gzipped", gzipped, false, true},
        {"plain base64", plain, false, true},
        {"texture file beside the plist wins", "", true, true},
        {"nothing usable", "", false, false},
        {"damaged data", "!!!!not base64", false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A picture cached by an earlier case must not make a later one look textured.
        TextureCache::instance().removeAllTextures();
        // The number is part of the name because the directory is shared by all cases: the
        // tex2.png written for the third would otherwise be found by the two after it, which must
        // end without a texture. The counter goes up only in the load call below, so picture and
        // plist carry the same number.
        const std::string tex = "tex" + std::to_string(n) + ".png";
        if (c.writeFile) dir.write(tex, std::string(png.begin(), png.end()));
        // Made inside the loop and before the load, so it holds the lines of this case alone.
        vxtest::LogCapture log;
        ParticleSystem* ps = load(plist({}, c.data, tex), "p" + std::to_string(n++) + ".plist");
        ASSERT_NE(ps, nullptr);  // a missing texture does not lose the system
        EXPECT_EQ(ps->getTexture() != nullptr, c.textured);
        if (!c.textured) EXPECT_GE(log.count("texture"), 1u);
        // A picture file neither present nor embedded is named, so a missing file is traceable.
        if (!c.textured && c.data.empty()) EXPECT_EQ(log.count("\"" + tex + "\" not found"), 1u);
    }
}

TEST_F(ParticleTest, MalformedOrTruncatedFilesGiveNullAndALogLine) {
    const std::string good = plist({}, gzipped);
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text breaks at a different stage: cut in the middle, no markup, no bytes, a valid file
    // lacking a required key (NAN makes plist omit it), and valid XML with the wrong root. In the
    // second, the hex escape ends at the g, which is no hex digit.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"not xml", "\x01\x02garbage"},
        {"empty", ""},
        {"no maxParticles", plist({{"maxParticles", NAN}}, gzipped)},
        {"an array, not a dictionary", "<plist><array><real>1</real></array></plist>"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vxtest::LogCapture log;
        EXPECT_EQ(load(c.text, "bad" + std::to_string(n++) + ".plist"), nullptr);
        EXPECT_GE(log.records().size(), 1u);
    }
    vxtest::LogCapture log;
    // This name is never written to the directory, so the file itself is missing rather than
    // damaged; the log must name it exactly once.
    EXPECT_EQ(ParticleSystem::create("missing.plist"), nullptr);
    EXPECT_EQ(log.count("missing.plist"), 1u);
}

TEST_F(ParticleTest, EmitsAtItsRateUpToTheMaximumAndEndsAfterItsDuration) {
    // 40 particles over 4 seconds give 10 per second, and without a lifespan variance the moment
    // each one dies is known.
    ParticleSystem* ps = load(plist(
        {{"maxParticles", 40}, {"particleLifespan", 4}, {"particleLifespanVariance", 0}, {"duration", 1}},
        gzipped));
    ASSERT_NE(ps, nullptr);
    run(ps, 0.5f);  // 10 per second
    EXPECT_NEAR(int(ps->activeParticleCount()), 5, 1);
    // 1.1 seconds in all, just past the duration of 1, so about 10 were emitted and the system has
    // switched itself off.
    run(ps, 0.6f);
    EXPECT_FALSE(ps->isActive());
    const unsigned atStop = ps->activeParticleCount();
    EXPECT_NEAR(int(atStop), 10, 1);
    // Now at 2.1 seconds; the oldest particle was born near 0.1 and lives until about 4.1.
    run(ps, 1.0f);
    EXPECT_EQ(ps->activeParticleCount(), atStop);  // nothing new, nothing dead yet
    // Now at 5.6 seconds; the youngest was born by 1.0 and is gone by about 5.0.
    run(ps, 3.5f);
    EXPECT_EQ(ps->activeParticleCount(), 0u);

    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    run(ps, 0.5f);
    EXPECT_GT(ps->activeParticleCount(), 0u);
    // Stopping ends emission only: those already alive stay, and at 0.6 seconds after the reset
    // none has reached its 4 seconds.
    ps->stopSystem();
    const unsigned live = ps->activeParticleCount();
    run(ps, 0.1f);
    EXPECT_EQ(ps->activeParticleCount(), live);
}

TEST_F(ParticleTest, EndlessSystemsStayFullAndNeverStop) {
    ParticleSystem* ps = load(
        plist({{"maxParticles", 30}, {"particleLifespan", 1}, {"particleLifespanVariance", 0}}, gzipped));
    // Twenty lifetimes at 30 per second. The lower bound of 28 leaves room for places just vacated
    // and not yet refilled.
    run(ps, 20);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GE(ps->activeParticleCount(), 28u);
    EXPECT_LE(ps->activeParticleCount(), 30u);
}

TEST_F(ParticleTest, GravityAndRadiusModesMoveParticlesTheirWay) {
    // Gravity: straight up at 60 with gravity -100: after t seconds y = 60 t - 50 t^2.
    ParticleSystem* g = load(plist({{"maxParticles", 1},
                                    {"angleVariance", 0},
                                    {"speedVariance", 0},
                                    {"sourcePositionVariancex", 0},
                                    {"sourcePositionVariancey", 0},
                                    {"particleLifespan", 5},
                                    {"particleLifespanVariance", 0}},
                                   gzipped),
                             "g.plist");
    // Positions are then measured from the emitter, so x is expected at 0 and not at the source's
    // 160.
    g->setPositionType(ParticlePositionType::Grouped);
    // The file's own rate would be 1 / 5 = 0.2 per second, and half a second would show nothing.
    // At 1000 some 16 are due in the first step, and the maximum of 1 keeps a single one.
    g->setEmissionRate(1000);  // emit at the first update instead of after one lifespan
    run(g, 0.5f);
    ASSERT_EQ(g->activeParticleCount(), 1u);
    EXPECT_NEAR(g->particles()[0].pos.x, 0, 0.01);
    // 0.48 rather than 0.5 allows for the step that emits: 28.8 - 11.52 = 17.28. The full half
    // second would give 17.5, well within the tolerance.
    EXPECT_NEAR(g->particles()[0].pos.y, 60 * 0.48 - 50 * 0.48 * 0.48, 1.5);

    // Radius: from radius 100 to 0 over the life, turning at 90 degrees per second.
    ParticleSystem* r = load(plist({{"maxParticles", 1},
                                    {"emitterType", 1},
                                    {"angleVariance", 0},
                                    {"rotatePerSecond", 90},
                                    {"particleLifespan", 2},
                                    {"particleLifespanVariance", 0}},
                                   gzipped),
                             "r.plist");
    r->setEmissionRate(1000);
    run(r, 1.0f);
    ASSERT_EQ(r->activeParticleCount(), 1u);
    const auto& p = r->particles()[0];
    // Half of the 2 second life is over, so the radius is half of 100. It shrinks by 0.83 a step,
    // so the tolerance of 2 forgives about two steps.
    EXPECT_NEAR(p.pos.length(), 50, 2);
    EXPECT_NEAR(p.radius, 50, 2);

    // Colours and sizes run from start to end over the life.
    EXPECT_NEAR(p.color.r, 0.5f, 0.05f);
    EXPECT_NEAR(p.color.b, 0.5f, 0.05f);
}

// With no speed, gravity or source variance a particle never moves by itself, so where it is drawn
// shows only whether it went along with the emitter. Free and relative agree here because the
// parent stays put; they are not told apart.
TEST_F(ParticleTest, PositionTypesDecideWhetherParticlesFollowTheEmitter) {
    struct Case {
        ParticlePositionType type;
        bool follows;
    };
    for (const Case& c :
         {Case{ParticlePositionType::Free, false}, Case{ParticlePositionType::Relative, false},
          Case{ParticlePositionType::Grouped, true}}) {
        SCOPED_TRACE(int(c.type));
        ParticleSystem* ps = load(plist({{"maxParticles", 1},
                                         {"speed", 0},
                                         {"speedVariance", 0},
                                         {"gravityy", 0},
                                         {"sourcePositionVariancex", 0},
                                         {"sourcePositionVariancey", 0},
                                         {"particleLifespan", 10}},
                                        gzipped),
                                  "t.plist");
        ps->setPositionType(c.type);
        ps->setEmissionRate(1000);
        // Set before the first update, since that is when the particle is born and its place is
        // fixed.
        ps->setPosition(100, 100);
        run(ps, 0.1f);
        ps->setPosition(200, 100);  // the emitter moves; its parent does not
        // Starts as zeros, so if nothing were drawn the centre would be 0 and match neither 100
        // nor 200.
        Quad seen{};
        // Keeps only the last quad drawn, which is enough because the system holds one particle.
        struct Capture : NullRenderer {
            Quad* q;
            explicit Capture(Quad* out) : q(out) {}
            void drawQuad(Texture2D*, const Quad& quad, BlendFunc) override { *q = quad; }
        } capture(&seen);
        ps->visit(capture, AffineTransform::identity());
        // The midpoint of two opposite corners is the centre whatever the particle's size and
        // turn, both of which change over its life.
        const float cx = (seen.bl.pos.x + seen.tr.pos.x) / 2;
        EXPECT_NEAR(cx, c.follows ? 200 : 100, 0.5);
    }
}

class ParticleDraw : public GLTest {};

TEST_F(ParticleDraw, ASystemIsOneDrawCall) {
    ParticleConfig c;
    c.maxParticles = 200;
    c.emissionRate = 1000;
    c.lifespan = 5;
    c.speed = 30;
    c.angleVariance = 180;
    RefPtr<Texture2D> tex(Texture2D::createWithImage(solidImage(4, 4, {255, 255, 255, 255})));
    ParticleSystem* ps = ParticleSystem::createWithConfig(c, tex.get());
    ps->setPosition(64, 64);
    // 1000 per second for half a second is 500 due, so the cap of 200 is reached after about 0.2
    // seconds, long before the 5 second lifespan ends.
    for (int i = 0; i < 30; ++i) ps->update(1.0f / 60);
    ASSERT_EQ(ps->activeParticleCount(), 200u);
    Image img = frame(128, 128, [&](Renderer& r) { ps->visit(r, AffineTransform::identity()); });
    // The quads share one texture and one blend function, so they must be batched: a call per
    // particle would make 200. The quad count beside it shows that the single call did not come
    // from drawing fewer.
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1u);
    EXPECT_EQ(renderer().lastFrameStats().quads, 200u);
    EXPECT_GT(pixelAt(img, 64, 64).r, 0);  // the start colour (white) near the emitter
}

}  // namespace
}  // namespace vx::test
