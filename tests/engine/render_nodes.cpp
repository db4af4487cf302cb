// Nodes drawn through GL: sprites (anchor, flips, tint, opacity, blend, z-order), labels,
// render textures (the snapshot-and-erase cover, read-back, PNG with alpha) and progress timers.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/render/font/FontLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

// Builds small node trees, draws them through GL and compares chosen pixels of the picture read
// back with colours worked out by hand. The path is the same in the scene tests: nodes are set up,
// GLNodes::draw visits the root inside one frame, and pixelAt samples the image. The root is
// visited with the identity transform, so node coordinates are frame pixels with y counting up
// from the bottom. Render textures add a step before that: content is drawn between a begin and an
// end, then read with newImage or drawn as part of a scene. File system, font library and texture
// cache are singletons, so a setting made in one test outlives it unless it is put back.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// 2x2 picture: top row red, green; bottom row blue, white.
RefPtr<Texture2D> quadrantTexture() {
    // The white fill supplies the alpha of 255 and the fourth pixel's colour; the loop below
    // writes only red, green and blue.
    Image img = solidImage(2, 2, {255, 255, 255, 255});
    const Color4B px[4] = {kRed, kGreen, kBlue, {255, 255, 255, 255}};
    // Pixels are stored four bytes each with the top row first, so index 1 (green, bytes 4 to 6)
    // is the top right and index 2 (blue, bytes 8 to 10) the bottom left. pixelAt counts rows from
    // the bottom instead, which is why the tests look for red at a high y.
    for (int i = 0; i < 4; ++i) {
        img.rgba[size_t(i) * 4] = px[i].r;
        img.rgba[size_t(i) * 4 + 1] = px[i].g;
        img.rgba[size_t(i) * 4 + 2] = px[i].b;
    }
    return RefPtr<Texture2D>(Texture2D::createWithImage(img));
}

class GLNodes : public GLTest {
  protected:
    // The default background is opaque black, so a pixel no node touched compares equal to kBlack,
    // and a half-transparent colour drawn over it is simply scaled down.
    Image draw(Node* root, int w = 64, int h = 64, Color4F bg = {0, 0, 0, 1}) {
        return frame(
            w, h, [&](Renderer& r) { root->visit(r, AffineTransform::identity()); }, bg);
    }
};

// Scaled by 16 and centred on (32, 32), the picture covers 16 to 48 on both axes and its quarters
// meet at 32. Its texel centres fall at 24 and 40. The samples at 20 and 44 lie outside them, so
// linear filtering with clamped edges would still give a pure texel colour there.
TEST_F(GLNodes, SpriteAnchorFlipTintOpacityAndBlend) {
    auto tex = quadrantTexture();
    struct Case {
        const char* name;
        Vec2 anchor;
        bool flipX, flipY;
        Color3B tint;
        // Opacity 128 over black gives 255 * 128 / 255 = 128 in the lit channel, the value in the
        // half opacity case.
        uint8_t opacity;
        BlendFunc blend;
        // Pixels sampled inside the sprite's four quarters: top-left, top-right, bottom-left.
        Color4B tl, tr, bl;
    };
    // The sprite is 32x32 (the 2x2 picture scaled 16), positioned at (32, 32).
    const Case cases[] = {
        {"centre anchor",
         {0.5f, 0.5f},
         false,
         false,
         Color3B::white(),
         255,
         BlendFunc::alphaBlend(),
         kRed,
         kGreen,
         kBlue},
        {"flip x",
         {0.5f, 0.5f},
         true,
         false,
         Color3B::white(),
         255,
         BlendFunc::alphaBlend(),
         kGreen,
         kRed,
         {255, 255, 255, 255}},
        {"flip y",
         {0.5f, 0.5f},
         false,
         true,
         Color3B::white(),
         255,
         BlendFunc::alphaBlend(),
         kBlue,
         {255, 255, 255, 255},
         kRed},
        {"tint keeps only red",
         {0.5f, 0.5f},
         false,
         false,
         Color3B(255, 0, 0),
         255,
         BlendFunc::alphaBlend(),
         kRed,
         kBlack,
         kBlack},
        {"half opacity over black",
         {0.5f, 0.5f},
         false,
         false,
         Color3B::white(),
         128,
         BlendFunc::alphaBlend(),
         {128, 0, 0, 255},
         {0, 128, 0, 255},
         {0, 0, 128, 255}},
        {"additive over black",
         {0.5f, 0.5f},
         false,
         false,
         Color3B::white(),
         255,
         BlendFunc::additive(),
         kRed,
         kGreen,
         kBlue},
    };
    // A fresh sprite per case keeps one case's flips, tint or blend from leaking into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = Sprite::createWithTexture(tex.get());
        ASSERT_NE(s, nullptr);
        s->setScale(16);
        s->setAnchorPoint(c.anchor);
        s->setPosition(32, 32);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        s->setColor(c.tint);
        s->setOpacity(c.opacity);
        s->setBlendFunc(c.blend);
        Image img = draw(s);
        // A distance of up to 2 is allowed because blending and tinting round to eight bits; the
        // pixel outside the sprite involves no blending and must match exactly.
        EXPECT_LE(colorDistance(pixelAt(img, 20, 44), c.tl), 2)
            << ::testing::PrintToString(pixelAt(img, 20, 44));
        EXPECT_LE(colorDistance(pixelAt(img, 44, 44), c.tr), 2)
            << ::testing::PrintToString(pixelAt(img, 44, 44));
        EXPECT_LE(colorDistance(pixelAt(img, 20, 20), c.bl), 2)
            << ::testing::PrintToString(pixelAt(img, 20, 20));
        EXPECT_EQ(pixelAt(img, 5, 5), kBlack);  // outside
    }
    // Anchor (0, 0): the sprite's bottom-left corner sits at its position.
    Sprite* s = Sprite::createWithTexture(tex.get());
    // The same 32-pixel sprite now covers 32 to 64, so (35, 35) is its blue bottom-left texel and
    // (62, 62) its green top-right one. With a centred anchor (20, 20) would be inside the sprite;
    // here it has to stay background.
    s->setScale(16);
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(32, 32);
    Image img = draw(s);
    EXPECT_EQ(pixelAt(img, 35, 35), kBlue);
    EXPECT_EQ(pixelAt(img, 62, 62), kGreen);
    EXPECT_EQ(pixelAt(img, 20, 20), kBlack);
}

// Both layers are opaque and cover the whole 64 x 64 frame, so the centre pixel shows whichever
// was drawn last. Red is added first in each case, which makes the second case the one where z has
// to overrule arrival.
TEST_F(GLNodes, ZOrderThenArrivalDecidesWhatIsOnTop) {
    struct Case {
        const char* name;
        int zRed, zBlue;
        Color4B expected;
    };
    const Case cases[] = {{"later arrival on top at equal z", 0, 0, kBlue},
                          {"higher z on top", 1, 0, kRed},
                          {"negative z behind the parent's later children", -1, 0, kBlue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), 64, 64);
        LayerColor* blue = LayerColor::create(Color4B(0, 0, 255, 255), 64, 64);
        root->addChild(red, c.zRed);
        root->addChild(blue, c.zBlue);
        Image img = draw(root);
        EXPECT_EQ(pixelAt(img, 32, 32), c.expected);
    }
}

// The scene is stacked as hidden blue picture (z 0) under a red cover (z 2). Erasing lowers the
// cover's alpha, and drawing the scene afterwards lets the blue through at that place alone.
TEST_F(GLNodes, EraseStampOnTheCoverShowsWhatLiesBeneathOnlyThere) {
    // As the salon paints a mask: a cover snapshot over a hidden picture, an eraser stamp drawn
    // into the cover with (zero, one-minus-src-alpha) and only alpha writable.
    Node* scene = Node::create();
    LayerColor* hidden = LayerColor::create(Color4B(0, 0, 255, 255), 128, 128);  // the mask picture
    scene->addChild(hidden, 0);
    LayerColor* background = LayerColor::create(Color4B(255, 0, 0, 255), 128, 128);
    // The background is never added to the scene, so this reference is what holds it while it is
    // drawn into the cover.
    RefPtr<Node> backgroundHolder(background);
    RenderTexture* cover = RenderTexture::create(128, 128);
    ASSERT_NE(cover, nullptr);
    cover->setPosition(64, 64);
    scene->addChild(cover, 2);
    Sprite* eraser = Sprite::createWithTexture(
        RefPtr<Texture2D>(Texture2D::createWithImage(solidImage(8, 8, {255, 255, 255, 255}))).get());
    // The factors are zero for the stamp and one minus its alpha for the target. With a stamp
    // alpha of 1 the target is multiplied by 1 - 1 = 0, wherever the colour mask lets it be
    // written.
    eraser->setBlendFunc(BlendFunc{blend::kZero, blend::kOneMinusSrcAlpha});
    scene->addChild(eraser, -1);
    // The eraser is a child of the scene and would be drawn with it, so it is parked far outside
    // the picture except while it is stamping.
    eraser->setPosition(100000, 100000);

    cover->beginWithClear(0, 0, 0, 1);
    cover->visitNode(background);
    cover->end();

    // This pass starts without a clear: the red laid down by the first pass has to survive, and
    // only the stamp changes it.
    cover->begin();
    eraser->setPosition(40, 90);
    eraser->setRotation(37);
    // Without this mask the blend would also multiply red, green and blue by zero and turn the
    // erased spot black. The mask is opened again before end so that later drawing writes colour.
    cover->setColorMask(false, false, false, true);
    cover->visitNode(eraser);
    cover->setColorMask(true, true, true, true);
    cover->end();
    eraser->setPosition(100000, 100000);

    // The stamp is 8 pixels wide, so even turned by 37 degrees it reaches less than 6 pixels from
    // (40, 90), half its diagonal. (40, 70) and (60, 90) are 20 pixels away and must stay red, and
    // (90, 40) would be erased if the axes were swapped.
    Image pic = cover->newImage();
    ASSERT_EQ(pic.width, 128);
    EXPECT_EQ(pixelAt(pic, 40, 90), Color4B(255, 0, 0, 0));  // alpha gone, colour kept
    EXPECT_EQ(pixelAt(pic, 90, 40), kRed);
    EXPECT_EQ(pixelAt(pic, 40, 70), kRed);

    Image img = draw(scene, 128, 128);
    EXPECT_EQ(pixelAt(img, 40, 90), kBlue);
    EXPECT_EQ(pixelAt(img, 90, 40), kRed);
    EXPECT_EQ(pixelAt(img, 60, 90), kRed);
}

TEST_F(GLNodes, RenderTextureReadsBackUprightAndSavesPngWithAlpha) {
    vxtest::TempDir dir;
    FileSystem::instance().setWritablePath(dir.path());
    RenderTexture* rt = RenderTexture::create(40, 20);
    // The layer covers rows 10 to 19, the upper half. Green at alpha 128 over opaque red gives
    // green 128 and red 255 - 128 = 127; finding it at row 15 and plain red at row 5 shows that
    // the picture is read back upright.
    LayerColor* top = LayerColor::create(Color4B(0, 255, 0, 128), 40, 10);
    top->setPosition(0, 10);
    rt->beginWithClear(1, 0, 0, 1);
    rt->visitNode(top);
    rt->end();
    Image pic = rt->newImage();
    ASSERT_EQ(pic.height, 20);
    EXPECT_LE(colorDistance(pixelAt(pic, 5, 15), {127, 128, 0, 255}), 2);
    EXPECT_EQ(pixelAt(pic, 5, 5), kRed);

    // A clear alone is enough content for a save. Alpha 0.25 * 255 = 63.75 is stored as 64, while
    // blue stays 255: colour multiplied by alpha would have come back as 64 too.
    rt->beginWithClear(0, 0, 1, 0.25f);
    rt->end();
    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));
    Image back;
    ASSERT_TRUE(loadImageFile(dir.file("Image_Save.png"), back));
    EXPECT_EQ(back.width, 40);
    EXPECT_EQ(pixelAt(back, 3, 3), Color4B(0, 0, 255, 64));
}

// The 64-pixel white sprite fills the frame exactly, so a lit pixel is white and a cut-away one is
// the black background. Bar cases grow from the midpoint along the axes given by rate; radial
// cases sweep from twelve o'clock, clockwise unless reversed.
TEST_F(GLNodes, ProgressTimerShowsTheFractionOfItsSprite) {
    RefPtr<Texture2D> white(Texture2D::createWithImage(solidImage(64, 64, {255, 255, 255, 255})));
    struct Case {
        const char* name;
        ProgressTimerType type;
        Vec2 midpoint, rate;
        bool reverse;
        float percentage;
        std::vector<std::pair<int, int>> lit, dark;
    };
    // Half a bar from the left ends at x = 32, so 28 is lit and 36 dark. A quarter from the right
    // is 16 wide and starts at 48, so 58 is lit and 40 dark. Half on both axes from the middle
    // leaves a 32-pixel square from 16 to 48. A radial quarter clockwise is the top-right quarter
    // of the frame.
    const Case cases[] = {
        {"bar from the left, half",
         ProgressTimerType::Bar,
         {0, 0},
         {1, 0},
         false,
         50,
         {{10, 10}, {10, 54}, {28, 32}},
         {{36, 32}, {54, 10}}},
        {"bar from the right, quarter",
         ProgressTimerType::Bar,
         {1, 1},
         {1, 0},
         false,
         25,
         {{58, 32}},
         {{40, 32}, {10, 32}}},
        {"bar from the middle on both axes",
         ProgressTimerType::Bar,
         {0.5f, 0.5f},
         {1, 1},
         false,
         50,
         {{32, 32}, {20, 44}},
         {{4, 4}, {60, 60}}},
        {"radial quarter clockwise",
         ProgressTimerType::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         25,
         {{48, 48}},
         {{16, 48}, {48, 16}, {16, 16}}},
        {"radial quarter counter-clockwise",
         ProgressTimerType::Radial,
         {0.5f, 0.5f},
         {1, 1},
         true,
         25,
         {{16, 48}},
         {{48, 48}, {48, 16}}},
        {"radial three quarters",
         ProgressTimerType::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         75,
         {{48, 48}, {48, 16}, {16, 16}},
         {{16, 48}}},
        {"over 100 is full",
         ProgressTimerType::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         250,
         {{16, 48}, {48, 16}},
         {}},
        {"below 0 is empty", ProgressTimerType::Bar, {0, 0}, {1, 0}, false, -5, {}, {{32, 32}, {4, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* p = ProgressTimer::create(Sprite::createWithTexture(white.get()));
        p->setType(c.type);
        p->setMidpoint(c.midpoint);
        p->setBarChangeRate(c.rate);
        p->setReverseProgress(c.reverse);
        p->setPercentage(c.percentage);
        // The out-of-range cases, 250 and -5, must come back as a value within 0 to 100, and the
        // pixels then show a full and an empty picture.
        EXPECT_GE(p->getPercentage(), 0.0f);
        EXPECT_LE(p->getPercentage(), 100.0f);
        p->setPosition(32, 32);
        Image img = draw(p);
        for (auto [x, y] : c.lit) EXPECT_EQ(pixelAt(img, x, y), Color4B(255, 255, 255, 255)) << x << "," << y;
        for (auto [x, y] : c.dark) EXPECT_EQ(pixelAt(img, x, y), kBlack) << x << "," << y;
    }
}

TEST_F(GLNodes, ASceneOfEveryKindOfNodeDrawsTheSameAfterAContextLoss) {
    FontLibrary::setDefaultFontPath("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    auto tex = quadrantTexture();
    // The tree is drawn in two frames with a context loss between them, so the root is held here
    // for the whole test.
    RefPtr<Node> root(Node::create());
    Sprite* s = Sprite::createWithTexture(tex.get());
    s->setScale(20);
    s->setPosition(40, 40);
    s->setRotation(15);
    root->addChild(s);
    root->addChild(Label::create("Vx", "", 30));
    ProgressTimer* p = ProgressTimer::create(Sprite::createWithTexture(tex.get()));
    p->setScale(16);
    p->setPosition(96, 96);
    p->setPercentage(60);
    root->addChild(p);
    // Its content is drawn once, before the loss, and not repeated by the test, so the second
    // frame can match only if the engine brings those pixels back itself.
    RenderTexture* rt = RenderTexture::create(48, 48);
    rt->setPosition(96, 32);
    rt->beginWithClear(0, 1, 1, 1);
    LayerColor* dot = LayerColor::create(Color4B(255, 0, 255, 255), 10, 10);
    dot->setPosition(5, 30);
    rt->visitNode(dot);
    rt->end();
    root->addChild(rt);

    const Image before = draw(root.get(), 128, 128);
    ASSERT_TRUE(gl().loseContext());
    const Image after = draw(root.get(), 128, 128);
    // The two pictures could also agree by both lacking the content, hence the pixel check after
    // it. The 48-pixel texture centred on (96, 32) starts at (72, 8), which puts the dot at 77 to
    // 87 by 38 to 48, and (78, 42) falls inside.
    EXPECT_TRUE(before.rgba == after.rgba);
    EXPECT_EQ(pixelAt(after, 78, 42), Color4B(255, 0, 255, 255));  // the render texture's content
}

TEST_F(GLNodes, MenuItemImageShowsItsNormalSelectedAndDisabledPictures) {
    vxtest::TempDir dir;
    FileSystem::instance().setSearchPaths({dir.path()});
    ASSERT_TRUE(savePng(solidImage(32, 32, kRed), dir.file("n.png")));
    ASSERT_TRUE(savePng(solidImage(32, 32, kGreen), dir.file("s.png")));
    ASSERT_TRUE(savePng(solidImage(32, 32, kBlue), dir.file("d.png")));
    MenuItemImage* item = MenuItemImage::create("n.png", "s.png", "d.png");
    ASSERT_NE(item, nullptr);
    item->setPosition(32, 32);
    EXPECT_EQ(pixelAt(draw(item), 32, 32), kRed);
    item->selected();
    EXPECT_EQ(pixelAt(draw(item), 32, 32), kGreen);
    // The item is unselected before it is disabled, so blue comes from the disabled state alone.
    // Enabling it again must lead back to red, not to the selected green.
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(pixelAt(draw(item), 32, 32), kBlue);
    item->setEnabled(true);
    EXPECT_EQ(pixelAt(draw(item), 32, 32), kRed);
    // The cached pictures and the search path both belong to this test's temporary directory, so
    // they are dropped before it goes away.
    TextureCache::instance().removeAllTextures();
    FileSystem::instance().setSearchPaths({});
}

TEST_F(GLNodes, LabelDrawsTintedTextAndWraps) {
    FontLibrary::setDefaultFontPath("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    Label* one = Label::create("HH", "", 40);
    ASSERT_NE(one, nullptr);
    if (one->getTexture() == nullptr) GTEST_SKIP() << "no font available";
    Label* wrapped = Label::create("HH HH HH", "", 40, Size(80, 0), TextAlignment::Left);
    // Each of the three words needs a line of its own at width 80. Three lines must be more than
    // 2.5 times one line's height, which leaves room for differences in line spacing.
    EXPECT_GT(wrapped->getContentSize().height, one->getContentSize().height * 2.5f);
    EXPECT_EQ(wrapped->getContentSize().width, 80);

    one->setColor(Color3B(255, 0, 0));
    one->setAnchorPoint(Vec2(0, 0));
    one->setPosition(0, 0);
    Image img = draw(one, 128, 64);
    int redInk = 0, otherInk = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            Color4B p = pixelAt(img, x, y);
            // A smoothed glyph edge such as (120, 0, 0) falls into neither count. An untinted
            // white or grey pixel has green and blue above 30 and counts as other ink, so a single
            // one fails the test.
            if (p.r > 200 && p.g < 30 && p.b < 30)
                ++redInk;
            else if (p.g > 30 || p.b > 30)
                ++otherInk;
        }
    EXPECT_GT(redInk, 100);
    EXPECT_EQ(otherInk, 0);

    // Copied by value, so it keeps the old width after the text changes. Four letters in place of
    // two should come out about twice as wide, and 1.5 leaves a margin.
    const Size before = one->getContentSize();
    one->setString("HHHH");
    EXPECT_GT(one->getContentSize().width, before.width * 1.5f);
}

}  // namespace
}  // namespace vx::test
