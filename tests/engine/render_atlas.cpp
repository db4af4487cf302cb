// Atlases: pictures packed into shared pages without their empty margins draw as they would from
// textures of their own (within one level per channel, for linear filtering read at other places),
// keep their sizes, keys and files, fill pages scene by scene, give pages back as they go, come
// back after a lost context, and take the art found first in the search paths. Also the trim and
// the packer they are built on, and the Director letting a gone scene's pictures go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageTrim.h"
#include "engine/platform/RectPacker.h"
#include "engine/platform/stb/StbRectPacker.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

// --- The trim and the packer

TEST(ImageTrim, TheKeptPartIsTheSmallestRectangleOutsideWhichEverythingIsZero) {
    // An all-zero picture of w by h gets the pixels in set; kept is the x, y, width and height the
    // trim must find. A picture with nothing in it still yields one pixel, so a kept part never
    // has a side of zero.
    struct Case {
        const char* name;
        int w, h;
        std::vector<std::pair<int, int>> set;  // pixels given a value
        PixelRect kept;
    };
    const Case cases[] = {
        {"nothing at all keeps one pixel", 5, 4, {}, {0, 0, 1, 1}},
        {"one pixel", 5, 4, {{3, 2}}, {3, 2, 1, 1}},
        {"corners", 5, 4, {{0, 0}, {4, 3}}, {0, 0, 5, 4}},
        {"a column", 6, 6, {{2, 1}, {2, 4}}, {2, 1, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image img;
        img.width = c.w;
        img.height = c.h;
        img.rgba.assign(size_t(c.w) * size_t(c.h) * 4, 0);
        // Alpha stays 0 here, so a trim that looked at alpha alone would miss these pixels.
        for (auto [x, y] : c.set) img.rgba[(size_t(y) * size_t(c.w) + size_t(x)) * 4 + 2] = 9;  // blue only
        EXPECT_EQ(keptRect(img), c.kept);
    }
    // A pixel transparent but not black is kept: some blends still draw its colour.
    Image img = framedPicture(8, 8, 8);
    // A margin of 8 leaves nothing of an 8 by 8 picture, so the red byte of pixel (6, 5) is the
    // single value the trim can find.
    img.rgba[(size_t(5) * 8 + 6) * 4] = 200;
    EXPECT_EQ(keptRect(img), (PixelRect{6, 5, 1, 1}));
}

TEST(ImageTrim, TheRingRepeatsWhatAClampedTextureSamplesAndUncutGivesThePictureBack) {
    const Image img = framedPicture(9, 7, 2);
    const PixelRect kept = keptRect(img);
    // A margin of 2 on both sides leaves 9 - 4 = 5 by 7 - 4 = 3; the ring of one texel then makes
    // the cut 7 by 5.
    ASSERT_EQ(kept, (PixelRect{2, 2, 5, 3}));
    const Image cut = cutWithRing(img, kept, 1);
    ASSERT_EQ(cut.width, 7);
    ASSERT_EQ(cut.height, 5);
    auto at = [](const Image& i, int x, int y) {
        return &i.rgba[(size_t(y) * size_t(i.width) + size_t(x)) * 4];
    };
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x) {
            // Cut pixel (0, 0) comes from (2 - 1, 2 - 1) = (1, 1) of the picture, in its margin.
            // The clamp is how a texture clamped to its edge reads outside itself; with this
            // margin it isn't reached, which is why the picture without one follows.
            const int sx = std::clamp(kept.x - 1 + x, 0, img.width - 1),
                      sy = std::clamp(kept.y - 1 + y, 0, img.height - 1);
            EXPECT_EQ(0, std::memcmp(at(cut, x, y), at(img, sx, sy), 4)) << x << "," << y;
        }
    // At the picture's edge the ring repeats the edge pixels.
    const Image full = framedPicture(4, 4, 0);
    // The kept part is the whole 4 by 4 picture and the cut is 6 by 6, so (0, 0) and (5, 5) are
    // ring corners that can only repeat the picture's own corners.
    const Image edge = cutWithRing(full, keptRect(full), 1);
    EXPECT_EQ(0, std::memcmp(at(edge, 0, 0), at(full, 0, 0), 4));
    EXPECT_EQ(0, std::memcmp(at(edge, 5, 5), at(full, 3, 3), 4));
    // The full size has to be passed in, since neither the cut nor the kept rectangle tells how
    // wide the right and bottom margins were.
    EXPECT_TRUE(uncut(cut, kept, 1, img.width, img.height).rgba == img.rgba);
}

// A large picture: solid on the left, empty on the right, mixed in a band between; one texel past
// a cell's edge still counts for it, as linear filtering reads there.
Image cellsPicture(int w, int h) {
    Image img = framedPicture(w, h, 0, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For a width of 512 the texels up to 255 become opaque and those from 384 on are
            // zeroed, while the band between keeps what framedPicture gave it.
            uint8_t* p = &img.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            if (x < w / 2)
                p[3] = 255;
            else if (x >= w * 3 / 4)
                std::memset(p, 0, 4);
        }
    return img;
}

TEST(ImageTrim, CellsTellEmptySolidAndMixedCountingTheTexelRoundThem) {
    const int s = PictureCells::kSize;
    Image img = cellsPicture(16 * s, 16 * s);  // 512 x 512: solid columns 0-7, empty 12-15
    const PixelRect kept{0, 0, img.width, img.height};
    // The cells are read from the cut with its ring, so a cell at the picture's edge has
    // neighbours too: the ring repeats opaque texels beside (0, 0) and zeros beside (15, 15).
    PictureCells cells = classifyCells(cutWithRing(img, kept, 1), kept, 1);
    ASSERT_EQ(cells.columns, 16);
    ASSERT_EQ(cells.rows, 16);
    EXPECT_EQ(cells.at(0, 0), PictureCells::kSolid);
    EXPECT_EQ(cells.at(6, 9), PictureCells::kSolid);
    EXPECT_EQ(cells.at(7, 9), PictureCells::kMixed) << "its right neighbour texel is see-through";
    EXPECT_EQ(cells.at(9, 3), PictureCells::kMixed);
    EXPECT_EQ(cells.at(12, 3), PictureCells::kMixed) << "its left neighbour texel has colour";
    EXPECT_EQ(cells.at(13, 3), PictureCells::kEmpty);
    EXPECT_EQ(cells.at(15, 15), PictureCells::kEmpty);
    // Columns 0 to 6 count as solid over the full height. Column 7 is opaque itself but touches
    // the band at texel 256, so its texels are left out.
    EXPECT_EQ(cells.solidTexels, size_t(7 * s) * size_t(16 * s));

    // One texel given colour just below an empty cell spoils it, not the cell two rows down.
    img.rgba[(size_t(4 * s) * size_t(img.width) + size_t(14 * s + 5)) * 4 + 1] = 1;
    cells = classifyCells(cutWithRing(img, kept, 1), kept, 1);
    EXPECT_EQ(cells.at(14, 3), PictureCells::kMixed);
    EXPECT_EQ(cells.at(14, 4), PictureCells::kMixed);
    EXPECT_EQ(cells.at(14, 5), PictureCells::kEmpty);
    // Small pictures have none.
    const Image small = cellsPicture(200, 200);
    // empty() here means that there is no table of cells at all, not that the cells are empty.
    EXPECT_TRUE(classifyCells(cutWithRing(small, {0, 0, 200, 200}, 1), {0, 0, 200, 200}, 1).empty());
}

TEST(StbRectPacker, PacksWithoutOverlapInsideTheAreaAndLeavesWhatDoesNotFit) {
    StbRectPacker packer;
    auto area = packer.newArea(64, 64);
    std::vector<PackRect> rects;
    // The twelve pair widths 8, 12, 16 and 20 with heights 10, 13 and 16, once each. That is 56 *
    // 39 = 2184 of the area's 4096 texels, so they leave room to be packed without a miss.
    for (int i = 0; i < 12; ++i) rects.push_back(PackRect{i, 8 + i % 4 * 4, 10 + i % 3 * 3});
    rects.push_back(PackRect{99, 80, 10});  // wider than the area
    area->pack(rects);
    for (size_t i = 0; i < rects.size(); ++i) {
        const PackRect& a = rects[i];
        if (a.id == 99) {
            EXPECT_FALSE(a.packed);
            continue;
        }
        ASSERT_TRUE(a.packed) << a.id;
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, 64);
        EXPECT_LE(a.y + a.height, 64);
        // Comparing with the earlier rectangles alone still meets each pair once.
        for (size_t j = 0; j < i; ++j) {
            const PackRect& b = rects[j];
            if (!b.packed) continue;
            // Two rectangles are apart when one ends at or before the start of the other along
            // either axis; sharing an edge is allowed, as the end is exclusive.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.id << " overlaps " << b.id;
        }
    }
    // Packing again into the same area keeps what is there and fills what is left.
    std::vector<PackRect> more{{100, 64, 64}, {101, 4, 4}};
    area->pack(more);
    EXPECT_FALSE(more[0].packed);
    EXPECT_TRUE(more[1].packed);
}

// --- Pictures on pages, drawn with GL

class Atlas : public GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // The cache's references go first and the pool's after them, so that no picture or page of
        // an earlier test is counted in this one.
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        FileSystem::instance().setSearchPaths({dir.path()});
        FileSystem::instance().resetMissingLog();
        // Without a packer pictures get textures of their own, and the tests here would compare
        // that way of drawing with itself.
        ASSERT_NE(RectPacker::current(), nullptr) << "the test main installs the native backends";
    }
    void TearDown() override {
        // Textures and pages are let go before the base class is torn down, not after.
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        // fromOwnTextures takes the packer out for a while; installing a new one here makes sure
        // the next test finds one.
        RectPacker::install(std::make_shared<StbRectPacker>());
        FileSystem::instance().setSearchPaths({});
        GLTest::TearDown();
    }
    // A failed assertion leaves this helper alone and the calling test runs on, so later failures
    // there may come from a file that wasn't written.
    void save(const std::string& name, const Image& img) { ASSERT_TRUE(savePng(img, dir.file(name))); }
    // What `draw` shows with every picture on a texture of its own (no packer), the cache emptied
    // before and after.
    template <class F>
    static Image fromOwnTextures(F&& draw) {
        // A picture still in the cache would be handed back with its place on a page, so the cache
        // has to be empty before the packer goes. For the same reason draw must load its pictures
        // itself and not hold on to any from outside.
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        // install returns the packer that was in use, which is put back once the picture is drawn.
        const auto packer = RectPacker::install(nullptr);
        Image own = draw();
        RectPacker::install(packer);
        // Pictures loaded without a packer must not stay cached, or later calls would get them in
        // place of ones on pages.
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
        return own;
    }
    vxtest::TempDir dir;
};

// The largest difference of any channel between two frames, and how many channels differ.
struct FrameDifference {
    int worst = 0;
    size_t off = 0;
};
// A channel of 20 against 23 gives a worst of at least 3 and adds one to off, however large the
// gap is. Sizes that differ are reported as a failure, and the loop then stops at the shorter
// frame so as not to read past it.
FrameDifference difference(const Image& a, const Image& b) {
    FrameDifference d;
    EXPECT_EQ(a.rgba.size(), b.rgba.size());
    for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i) {
        const int by = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        d.worst = std::max(d.worst, by);
        d.off += by > 0 ? 1 : 0;
    }
    return d;
}

// A scene of what draws pictures: sprites at rest, scaled and turned, flipped, a part of a picture
// reaching into its margin, a progress timer, particles; all from files in the test's folder.
RefPtr<Node> sceneOfPictures(BlendFunc blend) {
    // The tests that build this scene save framed.png, edge.png and dot.png beforehand. RefPtr
    // holds a reference of its own, because the drain at the end gives up those of the pool; the
    // children live on through their parent.
    RefPtr<Node> root(Node::create());
    auto sprite = [&](const char* file, Vec2 at, float scale, float turn, bool flip) {
        Sprite* s = Sprite::create(file);
        if (!s) return;
        s->setPosition(at);
        s->setScale(scale);
        s->setRotation(turn);
        s->setFlipX(flip);
        s->setFlipY(flip);
        s->setBlendFunc(blend);
        root->addChild(s);
    };
    sprite("framed.png", {40, 40}, 1, 0, false);
    sprite("framed.png", {120, 50}, 2.5f, 30, false);
    sprite("framed.png", {60, 140}, 1.7f, 0, true);
    sprite("edge.png", {160, 150}, 3, 12, false);
    sprite("edge.png", {20.3f, 190.6f}, 1, 0, false);
    // The picture is 30 by 22 with a margin of 4, so its kept part starts at (4, 4). This part
    // starts at (2, 3) and takes in two empty columns and one empty row, which a page doesn't
    // hold.
    if (Sprite* part = Sprite::create("framed.png", Rect(2, 3, 20, 14))) {  // reaches into the margin
        part->setPosition(200, 30);
        part->setScale(2);
        part->setBlendFunc(blend);
        root->addChild(part);
    }
    if (ProgressTimer* bar = ProgressTimer::create(Sprite::create("framed.png"))) {
        bar->setPosition(200, 200);
        bar->setScale(2);
        bar->setPercentage(63);
        root->addChild(bar);
    }
    ParticleConfig c;
    c.maxParticles = 40;
    c.emissionRate = 400;
    c.lifespan = 3;
    c.speed = 50;
    c.angleVariance = 180;
    c.startSize = 18;
    c.blend = BlendFunc::additive();
    if (ParticleSystem* ps =
            ParticleSystem::createWithConfig(c, TextureCache::instance().addImage("dot.png"))) {
        ps->setPosition(120, 200);
        root->addChild(ps);
        // The seed is set anew for each scene, so that two scenes built one after the other have
        // their particles in the same places and can be compared pixel by pixel.
        Random::instance().seed(7);
        // Twenty steps make a third of a second; at 400 a second that asks for about 133
        // particles, so the limit of 40 is what holds.
        for (int i = 0; i < 20; ++i) ps->update(1.0f / 60);
    }
    AutoreleasePool::instance().drain();
    return root;
}

TEST_F(Atlas, PicturesDrawnFromPagesLookAsFromTexturesOfTheirOwn) {
    save("framed.png", framedPicture(30, 22, 4));
    save("edge.png", framedPicture(12, 9, 0, 77));  // no margin: its edge pixels meet the ring
    save("dot.png", framedPicture(8, 8, 2, 5));
    for (const BlendFunc blend : {BlendFunc::alphaBlend(), BlendFunc::opaque()}) {
        SCOPED_TRACE(blend == BlendFunc::opaque() ? "opaque blend: the margin is drawn as zero"
                                                  : "alpha blend");
        // The scene is built inside the lambda, so its pictures are loaded under whichever packer
        // is installed at the time of the call.
        auto draw = [&] {
            RefPtr<Node> root = sceneOfPictures(blend);
            return frame(256, 256, [&](Renderer& r) { root->visit(r, AffineTransform::identity()); },
                         {0.2f, 0.4f, 0.6f, 1});
        };
        const Image onPages = draw();
        // Shows that pages were really used; otherwise the comparison below would pass without
        // testing them.
        ASSERT_GT(TextureAtlas::instance().pageCount(), 0u);
        EXPECT_TRUE(TextureCache::instance().addImage("framed.png")->isAtlasPicture());
        // The check for a texture of its own has to run in here, while the packer is out and the
        // cache still holds what was drawn.
        const Image own = fromOwnTextures([&] {
            Image img = draw();
            EXPECT_FALSE(TextureCache::instance().addImage("framed.png")->isAtlasPicture());
            return img;
        });
        const FrameDifference d = difference(onPages, own);
        EXPECT_LE(d.worst, 1) << d.off << " channels differ";
        std::printf("atlas: %zu of %zu channels off by 1\n", d.off, own.rgba.size());
    }
}

TEST_F(Atlas, APictureWithNothingToSeeThroughIsKnownAsSuchAndDrawsAsItWouldBlended) {
    Image photo = framedPicture(24, 18, 0, 9);
    // Starting at 3 in steps of 4 touches the alpha bytes alone, leaving the colours as they were.
    for (size_t i = 3; i < photo.rgba.size(); i += 4) photo.rgba[i] = 255;
    Image almost = photo;
    // Row 17, column 23 is the last pixel of the 24 by 18 picture, so a check that stops early
    // would miss it.
    almost.rgba[(size_t(17) * 24 + 23) * 4 + 3] = 254;  // one pixel, in a corner
    save("photo.png", photo);
    save("almost.png", almost);
    EXPECT_TRUE(everyPixelOpaque(photo));
    EXPECT_FALSE(everyPixelOpaque(almost));

    // Drawn without blending where that changes nothing: at full opacity, tinted, scaled and turned;
    // faded, or under another blend, it must still blend.
    auto draw = [&] {
        RefPtr<Node> root(Node::create());
        // The picture has no margin and is opaque, so what differs between the calls is whether
        // the blend lets the background through: an opacity of 128 and the additive blend must,
        // even with alpha 255 throughout.
        auto sprite = [&](const char* file, Vec2 at, float scale, float turn, uint8_t opacity,
                          BlendFunc blend) {
            Sprite* s = Sprite::create(file);
            ASSERT_NE(s, nullptr);
            s->setPosition(at);
            s->setScale(scale);
            s->setRotation(turn);
            s->setOpacity(opacity);
            s->setColor(Color3B(255, 200, 120));
            s->setBlendFunc(blend);
            root->addChild(s);
        };
        sprite("photo.png", {30, 30}, 1, 0, 255, BlendFunc::alphaBlend());
        sprite("photo.png", {90, 40}, 2.3f, 25, 255, BlendFunc::alphaBlend());
        sprite("photo.png", {40, 90}, 1.5f, 0, 128, BlendFunc::alphaBlend());
        sprite("photo.png", {100, 100}, 1, 0, 255, BlendFunc::additive());
        sprite("photo.png", {60, 60}, 1, 10, 255, {blend::kOne, blend::kOneMinusSrcAlpha});
        sprite("almost.png", {120, 20}, 2, 0, 255, BlendFunc::alphaBlend());
        AutoreleasePool::instance().drain();
        return frame(140, 130, [&](Renderer& r) { root->visit(r, AffineTransform::identity()); },
                     {0.7f, 0.2f, 0.4f, 1});
    };
    const Image onPages = draw();
    const Texture2D* known = TextureCache::instance().addImage("photo.png");
    ASSERT_TRUE(known->isAtlasPicture());
    ASSERT_NE(known->seeThrough(), nullptr);
    // A see-through part of width 0 says that the picture is known to have none. For almost.png,
    // one level short in one pixel, the answer is null and it goes on being blended.
    EXPECT_EQ(known->seeThrough()->width, 0);
    EXPECT_EQ(TextureCache::instance().addImage("almost.png")->seeThrough(), nullptr);
    const FrameDifference d = difference(onPages, fromOwnTextures(draw));  // always blended there
    EXPECT_LE(d.worst, 1) << d.off << " channels differ";
}

TEST_F(Atlas, ALargePictureDrawnByItsCellsLooksAsDrawnWhole) {
    // Solid on the left, empty on the right, see-through between, the top and left margins trimmed;
    // colours that change little from texel to texel, as in art.
    const int w = 900, h = 600;
    Image img = cellsPicture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            // Clearing 12 rows and 7 columns makes the kept part begin at (7, 12), so drawing by
            // cells has to account for an offset from the picture's corner.
            if (y < 12 || x < 7 || p[3] == 0) {
                std::memset(p, 0, 4);
                continue;
            }
            // The largest x and y, 899 and 599, give 224, 199 and 183, so no channel wraps round
            // and breaks the smooth colours.
            p[0] = uint8_t(x / 4);
            p[1] = uint8_t(y / 3);
            p[2] = uint8_t(90 + (x + y) / 16);
            // The remainder runs from 0 to 149, so alpha stays between 60 and 209: see-through,
            // but neither empty nor opaque.
            if (x >= w / 2) p[3] = uint8_t(60 + (x + 2 * y) % 150);
        }
    save("large.png", img);
    // Upright at rest, shrunk unevenly and flipped, faded, added: drawn by cells. Turned: drawn
    // whole, as before.
    auto draw = [&] {
        RefPtr<Node> root(Node::create());
        auto sprite = [&](Vec2 at, float sx, float sy, float turn, uint8_t opacity, BlendFunc blend) {
            // The picture is asked for once per sprite; the first call loads it and the others
            // share the cached one, so the five sprites test one set of cells.
            Sprite* s = Sprite::create("large.png");
            ASSERT_NE(s, nullptr);
            s->setPosition(at);
            s->setScaleX(sx);
            s->setScaleY(sy);
            s->setRotation(turn);
            s->setOpacity(opacity);
            s->setColor(Color3B(230, 255, 180));
            s->setBlendFunc(blend);
            root->addChild(s);
        };
        sprite({160, 150}, 0.5f, 0.5f, 0, 255, BlendFunc::alphaBlend());
        sprite({330, 170}, -0.37f, 0.41f, 0, 255, BlendFunc::alphaBlend());
        sprite({200, 320}, 0.6f, 0.55f, 0, 140, BlendFunc::alphaBlend());
        sprite({380, 330}, 0.4f, 0.4f, 0, 255, BlendFunc::additive());
        sprite({250, 240}, 0.3f, 0.3f, 21, 255, BlendFunc::alphaBlend());
        AutoreleasePool::instance().drain();
        return frame(480, 420, [&](Renderer& r) { root->visit(r, AffineTransform::identity()); },
                     {0.1f, 0.5f, 0.3f, 1});
    };
    const Image onPages = draw();
    const Texture2D* large = TextureCache::instance().addImage("large.png");
    ASSERT_TRUE(large->isAtlasPicture());
    // If the picture had no cells it would be drawn whole on both sides, and the comparison would
    // say nothing about drawing by cells.
    ASSERT_FALSE(large->atlasPlace()->cells.empty());
    EXPECT_GE(large->atlasPlace()->cells.solidTexels, PictureCells::kSolidOnItsOwn) << "drawn in two parts";
    const FrameDifference d = difference(onPages, fromOwnTextures(draw));
    EXPECT_LE(d.worst, 1) << d.off << " channels differ";
}

TEST_F(Atlas, APictureKeepsItsSizeKeyAndFileAndAPageHoldsOnlyItsKeptPart) {
    save("framed.png", framedPicture(30, 22, 4));
    Texture2D* tex = TextureCache::instance().addImage("framed.png");
    ASSERT_NE(tex, nullptr);
    ASSERT_TRUE(tex->isAtlasPicture());
    EXPECT_EQ(tex->pixelsWide(), 30);
    EXPECT_EQ(tex->pixelsHigh(), 22);
    EXPECT_EQ(tex->key(), "framed.png");
    EXPECT_EQ(tex->sourcePath(), dir.file("framed.png"));
    EXPECT_EQ(tex->byteSize(), 0u) << "its page's bytes are counted, once";
    // 30 - 2 * 4 = 22 and 22 - 2 * 4 = 14: the page gets the kept part, while the sizes above
    // remain those of the file.
    EXPECT_EQ(tex->atlasPlace()->kept, (PixelRect{4, 4, 22, 14}));
    RefPtr<Sprite> s(Sprite::createWithTexture(tex));
    EXPECT_EQ(s->getContentSize(), Size(30, 22));
    EXPECT_EQ(s->imageFile(), "framed.png");
    // Loading alone doesn't put the picture on a page, so it has to be drawn before the page can
    // be asked for.
    frame(64, 64, [&](Renderer& r) { s->visit(r, AffineTransform::identity()); });
    ASSERT_NE(tex->atlasPlace()->page, nullptr) << "packed when first drawn";
    // This is the one picture in the cache, so the total must equal the pages' bytes; counting the
    // picture as well would make it larger.
    EXPECT_EQ(TextureCache::instance().totalBytes(), TextureAtlas::instance().pageBytes());
    Image again;
    ASSERT_TRUE(tex->readPixels(again));
    EXPECT_TRUE(again.rgba == framedPicture(30, 22, 4).rgba) << "the whole picture, from its file";
}

TEST_F(Atlas, AScenesPicturesShareAPageALargeOneHasItsOwnAndPagesGoWithTheirPictures) {
    std::vector<RefPtr<Texture2D>> small;
    for (int i = 0; i < 20; ++i) {  // enough to be a scene's pictures, not a few loaded later
        // The widths run from 140 to 159, so the packer has unequal pieces to place, and the last
        // argument gives the pictures different content.
        save("s" + std::to_string(i) + ".png", framedPicture(140 + i, 100, 3, uint8_t(i)));
        small.emplace_back(TextureCache::instance().addImage("s" + std::to_string(i) + ".png"));
    }
    save("large.png", framedPicture(700, 600, 10));
    RefPtr<Texture2D> large(TextureCache::instance().addImage("large.png"));
    RefPtr<Sprite> s(Sprite::createWithTexture(small[0].get()));
    // One small sprite is drawn, yet the checks below expect pages for the pictures that were
    // merely loaded: the first draw packs whatever is waiting.
    frame(32, 32, [&](Renderer& r) { s->visit(r, AffineTransform::identity()); });  // packs them all

    Texture2D* shared = small[0]->atlasPlace()->page.get();
    ASSERT_NE(shared, nullptr);
    for (const auto& t : small) EXPECT_EQ(t->atlasPlace()->page.get(), shared);
    Texture2D* own = large->atlasPlace()->page.get();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    // The margins of 10 come off first, 700 - 20 = 680 and 600 - 20 = 580, and the ring is added
    // on both sides. No spare room is left, as nothing else will share this page.
    EXPECT_EQ(own->pixelsWide(), 680 + 2 * TextureAtlas::kRing);
    EXPECT_EQ(own->pixelsHigh(), 580 + 2 * TextureAtlas::kRing);
    EXPECT_EQ(TextureAtlas::instance().pageCount(), 2u);
    EXPECT_EQ(shared->pixelsWide(), TextureAtlas::kPageWidth);
    // The kept height is 100 - 6 = 94, so two rows take 188 and their rings, and an eighth more
    // still stays below 240.
    EXPECT_LE(shared->pixelsHigh(), 240) << "as tall as what it holds (two rows), and an eighth more";

    // A picture loaded later goes where the scene's page has room; one that finds none gets a
    // page just its size (sides rounded up to 16).
    save("later.png", framedPicture(16, 16, 1));
    RefPtr<Texture2D> later(TextureCache::instance().addImage("later.png"));
    RefPtr<Sprite> l(Sprite::createWithTexture(later.get()));
    frame(32, 32, [&](Renderer& r) { l->visit(r, AffineTransform::identity()); });
    EXPECT_EQ(later->atlasPlace()->page.get(), shared);
    save("tall.png", framedPicture(300, 400, 0));
    RefPtr<Texture2D> tall(TextureCache::instance().addImage("tall.png"));
    RefPtr<Sprite> t(Sprite::createWithTexture(tall.get()));
    frame(32, 32, [&](Renderer& r) { t->visit(r, AffineTransform::identity()); });
    Texture2D* tallPage = tall->atlasPlace()->page.get();
    ASSERT_NE(tallPage, nullptr);
    EXPECT_NE(tallPage, shared);
    EXPECT_NE(tallPage->atlasPage()->area, nullptr) << "a shared page, for what comes later still";
    // With its ring the picture is a little wider than 300 and a little taller than 400. The next
    // multiples of 16 are 304 and 416; 400 is one itself, so it is the ring that pushes the height
    // up a step.
    EXPECT_EQ(tallPage->pixelsWide(), 304);
    EXPECT_EQ(tallPage->pixelsHigh(), 416);
    // The sprite, the local pointer and the cache each hold the texture, so its page can go only
    // when the three have let go and the pool is drained.
    t = nullptr;
    tall = nullptr;
    TextureCache::instance().removeTextureForKey("tall.png");

    // Pages go with their last picture.
    s = nullptr;
    l = nullptr;
    large = nullptr;
    TextureCache::instance().removeTextureForKey("large.png");
    AutoreleasePool::instance().drain();
    EXPECT_EQ(TextureAtlas::instance().pageCount(), 1u);
    // The shared page goes last: the small pictures and later.png are on it, and the cache holds
    // them besides these pointers.
    small.clear();
    later = nullptr;
    TextureCache::instance().removeAllTextures();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(TextureAtlas::instance().pageCount(), 0u);
    frame(8, 8, [](Renderer&) {});
    // Looks at the renderer's count as well as the atlas's, so that a page forgotten by the atlas
    // but still held as a texture would show.
    EXPECT_EQ(renderer().lastFrameStats().textures, 1u) << "only the frame's own";
}

TEST_F(Atlas, APageMostlyEmptiedGivesItsPicturesToATightPageAndTheyLookTheSame) {
    std::vector<RefPtr<Texture2D>> pictures;
    for (int i = 0; i < 40; ++i) {
        save("p" + std::to_string(i) + ".png", framedPicture(60, 50, 2, uint8_t(i)));
        pictures.emplace_back(TextureCache::instance().addImage("p" + std::to_string(i) + ".png"));
    }
    // The sprite keeps picture 7 alive when the vector is cleared; the other 39 then have no user
    // left but the cache.
    RefPtr<Sprite> kept(Sprite::createWithTexture(pictures[7].get()));
    kept->setPosition(32, 32);
    const Image before = frame(64, 64, [&](Renderer& r) { kept->visit(r, AffineTransform::identity()); });
    Texture2D* page = pictures[7]->atlasPlace()->page.get();
    // The height is noted now because page is a bare pointer: the page may be gone after the purge
    // and must not be read through it.
    const int pageHeight = page->pixelsHigh();
    pictures.clear();  // the scene went: only the cache holds the rest
    AutoreleasePool::instance().drain();
    // purgeUnused drops what nobody but the cache holds, so the vector and the pool must have let
    // go before it runs.
    TextureCache::instance().purgeUnused();
    EXPECT_EQ(TextureCache::instance().count(), 1u);
    EXPECT_EQ(kept->getTexture()->atlasPlace()->page, nullptr) << "waits to be packed anew";
    const Image after = frame(64, 64, [&](Renderer& r) { kept->visit(r, AffineTransform::identity()); });
    ASSERT_NE(kept->getTexture()->atlasPlace()->page, nullptr);
    EXPECT_LT(kept->getTexture()->atlasPlace()->page->pixelsHigh(), pageHeight);
    EXPECT_EQ(TextureAtlas::instance().pageCount(), 1u) << "the old page went";
    // The same cut drawn from another place on another page has to match exactly here, not within
    // one level.
    EXPECT_TRUE(after.rgba == before.rgba);
}

TEST_F(Atlas, PagesAreRebuiltFromTheirPicturesFilesAfterALostContext) {
    save("framed.png", framedPicture(30, 22, 4));
    save("edge.png", framedPicture(12, 9, 0, 77));
    save("dot.png", framedPicture(8, 8, 2, 5));
    RefPtr<Node> root = sceneOfPictures(BlendFunc::alphaBlend());
    // The scene is built once and drawn twice, so after the loss the textures it already holds
    // must get their content back; nothing is loaded again through the cache.
    auto draw = [&] {
        return frame(256, 256, [&](Renderer& r) { root->visit(r, AffineTransform::identity()); });
    };
    const Image before = draw();
    ASSERT_TRUE(gl().loseContext());
    EXPECT_TRUE(draw().rgba == before.rgba);
}

// A page gets a picture's cut when the picture is first drawn, and the rest between frames
// (prepareAhead, while a transition hides the scene); pictures look the same however their cuts
// came, and a page only partly sent before a lost context is rebuilt whole.
TEST_F(Atlas, CutsSentAheadOrAsDrawnLookTheSameAndSurviveALostContext) {
    save("framed.png", framedPicture(30, 22, 4));
    save("edge.png", framedPicture(12, 9, 0, 77));
    save("dot.png", framedPicture(8, 8, 2, 5));
    save("late.png", framedPicture(6, 6, 1, 9));
    RefPtr<Node> root = sceneOfPictures(BlendFunc::alphaBlend());
    auto drawAll = [&] {
        return frame(256, 256, [&](Renderer& r) { root->visit(r, AffineTransform::identity()); });
    };
    const Image reference = drawAll();
    // The reference frame has filled the pages, so the cache, the scene and the pool are emptied
    // in turn; the cases are about pictures whose cuts haven't been sent yet.
    TextureCache::instance().removeAllTextures();
    root = nullptr;
    AutoreleasePool::instance().drain();
    ASSERT_EQ(TextureAtlas::instance().pageCount(), 0u);

    struct Case {
        const char* name;
        std::function<void()> before;  // between building the scene and drawing it whole
    };
    // The cases capture this by reference and it is declared outside them, so a sprite made in
    // before() keeps its picture in use until the whole scene has been drawn.
    RefPtr<Sprite> one;
    const Case cases[] = {
        {"drawn at once", [] {}},
        {"no time left in the frame: nothing is done",
         [&] {
             // A budget of zero must leave the pictures waiting, and drawing the scene afterwards
             // has to pack and send them by itself.
             renderer().prepareAhead(0);
             EXPECT_TRUE(TextureAtlas::instance().hasWaiting());
         }},
        {"too little time for a page of them: packing waits a few frames, then goes",
         [&] {
             int frames = 0;
             // The budget is above zero but far too small for a page, so packing is put off,
             // though not for ever: the fourth call does it. The limit of 10 keeps the loop from
             // hanging if it never happens.
             for (; TextureAtlas::instance().hasWaiting() && frames < 10; ++frames)
                 renderer().prepareAhead(1e-9);
             EXPECT_EQ(frames, 4);
         }},
        {"all sent ahead",
         [&] {
             // Ten seconds is ample, so both steps must finish here: no picture waits for a place
             // and no page has a cut left to send.
             renderer().prepareAhead(10);
             EXPECT_FALSE(TextureAtlas::instance().hasWaiting());
             for (const Texture2D* page : TextureAtlas::instance().pages())
                 EXPECT_EQ(page->atlasPage()->waitingUploads, 0u);
         }},
        {"one picture drawn first sends its page whole",
         [&] {
             one = Sprite::create("edge.png");
             // edge.png alone is drawn, yet the count below must be 0 for the whole page, so the
             // cuts of its neighbours are sent along with it.
             frame(32, 32, [&](Renderer& r) { one->visit(r, AffineTransform::identity()); });
             const Texture2D* page = one->getTexture()->atlasPlace()->page.get();
             ASSERT_NE(page, nullptr);
             EXPECT_EQ(page->atlasPage()->waitingUploads, 0u) << "one wait for the GPU, not one a picture";
         }},
        {"a picture loaded later waits on a page the GPU has, the context lost, then all",
         [&] {
             // The order matters: the scene's cuts are sent first, then late.png is loaded and
             // packed by hand without being drawn. The page then holds sent cuts and a single
             // waiting one when the context is lost, and has to come back with both.
             renderer().prepareAhead(10);
             one = Sprite::create("late.png");
             TextureAtlas::instance().pack();
             const AtlasPage& book = *one->getTexture()->atlasPlace()->page->atlasPage();
             ASSERT_GT(book.pictures.size(), 1u) << "beside pictures already sent";
             ASSERT_EQ(book.waitingUploads, 1u);
             ASSERT_TRUE(gl().loseContext());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is built anew with the same seed, so its frame can be held against the
        // reference exactly. The sprite in one isn't part of the scene and doesn't appear in it.
        root = sceneOfPictures(BlendFunc::alphaBlend());
        c.before();
        EXPECT_TRUE(drawAll().rgba == reference.rgba);
        root = nullptr;
        one = nullptr;
        // The next case starts from an empty cache, or its pictures would already be on a page
        // with nothing left to send.
        TextureCache::instance().removeAllTextures();
        AutoreleasePool::instance().drain();
    }
}

TEST_F(Atlas, ArtFoundFirstInTheSearchPathsIsWhatThePageHoldsAndRebuildsFrom) {
    vxtest::TempDir art;
    save("framed.png", framedPicture(30, 22, 4));
    ASSERT_TRUE(savePng(framedPicture(30, 22, 6, 90), art.file("framed.png")));  // the player's own art
    // Both folders hold a framed.png, and the first path listed must win.
    FileSystem::instance().setSearchPaths({art.path(), dir.path()});
    Texture2D* tex = TextureCache::instance().addImage("framed.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->sourcePath(), art.file("framed.png"));
    // The margin tells the files apart: 6 leaves 18 by 10, where the other file's 4 would leave 22
    // by 14.
    EXPECT_EQ(tex->atlasPlace()->kept, (PixelRect{6, 6, 18, 10}));
    RefPtr<Sprite> s(Sprite::createWithTexture(tex));
    s->setPosition(32, 32);
    const Image before = frame(64, 64, [&](Renderer& r) { s->visit(r, AffineTransform::identity()); });
    ASSERT_TRUE(gl().loseContext());
    // Rebuilding by bare name or from the wrong folder would bring back the other picture, with
    // its larger kept part and different content, and the frames would differ.
    EXPECT_TRUE(frame(64, 64, [&](Renderer& r) { s->visit(r, AffineTransform::identity()); }).rgba ==
                before.rgba);
}

// --- The Director lets a gone scene's pictures go

TEST_F(Atlas, ALargePictureNobodyShowsGoesWithItsPageAndComesBackFromItsFile) {
    save("large.png", framedPicture(700, 600, 10, 40));
    save("other.png", framedPicture(700, 600, 10, 90));
    save("small.png", framedPicture(16, 16, 1));
    auto& cache = TextureCache::instance();
    RefPtr<Sprite> hair(Sprite::create("large.png"));
    RefPtr<Texture2D> small(cache.addImage("small.png"));
    RefPtr<Sprite> s(Sprite::createWithTexture(small.get()));
    // The sprites are captured by reference, so the same lambda follows the texture changes below
    // and skips s once it is null.
    auto draw = [&] {
        frame(32, 32, [&](Renderer& r) {
            hair->visit(r, AffineTransform::identity());
            if (s) s->visit(r, AffineTransform::identity());
        });
    };
    draw();
    small = nullptr;
    s = nullptr;  // small.png is unused now, on a shared page
    // The pool may still hold references from the calls above; draining it leaves the cache as the
    // last holder of small.png.
    AutoreleasePool::instance().drain();
    ASSERT_EQ(TextureAtlas::instance().pageCount(), 2u);

    // Still shown: kept. Shown no more (the node took another picture): it goes, with its page.
    cache.releaseIdleLargePictures();
    EXPECT_NE(cache.textureForKey("large.png"), nullptr);
    // The sprite's reference was what kept large.png in use; the new texture takes its place, and
    // the draw packs other.png on a page of its own.
    hair->setTexture(cache.addImage("other.png"));
    draw();
    AutoreleasePool::instance().drain();
    cache.releaseIdleLargePictures();
    EXPECT_EQ(cache.textureForKey("large.png"), nullptr);
    EXPECT_NE(cache.textureForKey("other.png"), nullptr);
    EXPECT_NE(cache.textureForKey("small.png"), nullptr) << "its room on a shared page would not be freed";
    EXPECT_EQ(TextureAtlas::instance().pageCount(), 2u) << "the shared page and other.png's";

    // Asked for again, it is read from its file.
    hair->setTexture(cache.addImage("large.png"));
    draw();
    Image again;
    ASSERT_TRUE(cache.textureForKey("large.png")->readPixels(again));
    EXPECT_TRUE(again.rgba == framedPicture(700, 600, 10, 40).rgba);
    AutoreleasePool::instance().drain();  // as the engine does before it lets pictures go
    cache.releaseIdleLargePictures();
    // other.png lost its last user when the sprite went back to large.png, so it goes in its turn.
    EXPECT_EQ(cache.textureForKey("other.png"), nullptr);
}

class ScenePictures : public vxtest::DirectorTest {
  protected:
    void TearDown() override {
        // The pictures are let go before the Director fixture is torn down, and the search path is
        // reset because it names a folder that lasts only as long as this test.
        TextureCache::instance().removeAllTextures();
        FileSystem::instance().setSearchPaths({});
        DirectorTest::TearDown();
    }
    vxtest::TempDir dir;
};

TEST_F(ScenePictures, OnceASceneHasGoneThePicturesOnlyItUsedLeaveTheCache) {
    FileSystem::instance().setSearchPaths({dir.path()});
    for (const char* name : {"a.png", "shared.png", "b.png"})
        ASSERT_TRUE(savePng(framedPicture(8, 8, 1), dir.file(name)));
    // The scene is returned as a bare pointer, so it must be handed to the Director before the
    // pool is next drained.
    auto sceneWith = [](std::initializer_list<const char*> files) {
        Scene* scene = Scene::create();
        for (const char* f : files) scene->addChild(Sprite::create(f));
        return scene;
    };
    Director::instance().runWithScene(sceneWith({"a.png", "shared.png"}));
    // The change of scene and the release of pictures happen as frames run, so the cache is looked
    // at after two of them.
    frames(2);
    EXPECT_EQ(TextureCache::instance().count(), 2u);
    // The new scene is built while the old one is still running, so shared.png is taken from the
    // cache and has a user throughout; a.png loses its last one when the old scene goes.
    Director::instance().replaceScene(sceneWith({"shared.png", "b.png"}));
    frames(2);
    auto& cache = TextureCache::instance();
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
    EXPECT_NE(cache.textureForKey("shared.png"), nullptr);
    EXPECT_NE(cache.textureForKey("b.png"), nullptr);
}

}  // namespace
}  // namespace vx::test
