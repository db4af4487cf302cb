// Sprites: sizes from real images, the quad they submit (rect, rotation, trim, flips, colour,
// opacity, blend), and image menu items built from files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/render/RenderFrontEnd.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "support/DirectorFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace vx;

namespace {

// Four bytes per pixel, each set to 200, alpha included. The tests rely on the dimensions, not the
// content. The casts make the product size_t, so it is not computed in int.
Image picture(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(size_t(w) * size_t(h) * 4, 200);
    return img;
}

// Keeps the quads instead of drawing them.
class QuadRecorder : public NullRenderer {
  public:
    // The three lists grow together, so one index describes one draw. Textures are kept as raw
    // pointers and may only be used while something else holds them.
    void drawQuad(Texture2D* t, const Quad& q, BlendFunc b) override {
        NullRenderer::drawQuad(t, q, b);
        quads.push_back(q);
        textures.push_back(t);
        blends.push_back(b);
    }
    std::vector<Quad> quads;
    std::vector<Texture2D*> textures;
    std::vector<BlendFunc> blends;
};

void expectVec(Vec2 v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
}

class SpriteTest : public vxtest::DirectorTest {
  protected:
    // The base fixture is set up first and the search paths are saved before the temporary folder
    // is added, so TearDown can restore them. The three pictures differ in size, which lets a
    // content size tell which file was loaded. The broken file exists but cannot be decoded, a
    // different failure from a missing one.
    void SetUp() override {
        DirectorTest::SetUp();
        savedPaths = FileSystem::instance().searchPaths();
        FileSystem::instance().addSearchPath(dir.path(), true);
        for (auto [name, w, h] :
             {std::tuple{"normal.png", 120, 60}, {"pressed.png", 110, 50}, {"off.png", 100, 40}})
            ASSERT_TRUE(savePng(picture(w, h), dir.file(name)));
        dir.write("broken.png", "not a picture");
    }
    // Undoes SetUp in reverse. The texture cache is shared between tests, so a picture left in it
    // could be found by name after its folder is gone.
    void TearDown() override {
        TextureCache::instance().removeAllTextures();
        FileSystem::instance().setSearchPaths(savedPaths);
        DirectorTest::TearDown();
    }
    vxtest::TempDir dir;
    std::vector<std::string> savedPaths;
    // Built from memory when the fixture is constructed, before SetUp runs, so it does not depend
    // on the search paths.
    RefPtr<Texture2D> tex = Texture2D::createWithImage(picture(64, 32), "atlas.png");
};

TEST_F(SpriteTest, SizeComesFromTheImageFile) {
    Sprite* s = Sprite::create("normal.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(120, 60));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 120, 60));
    EXPECT_EQ(s->imageFile(), "normal.png");
    EXPECT_STREQ(s->typeName(), "Sprite");
    // The hit box is real without any GL.
    s->setPosition(100, 100);
    // 100 - 0.5 * 120 = 40 and 100 - 0.5 * 60 = 70; these values are exact in float, so plain
    // equality is enough.
    EXPECT_EQ(s->boundingBox(), Rect(40, 70, 120, 60));
}

TEST_F(SpriteTest, MissingOrCorruptFilesGiveNullAndALogLine) {
    for (const char* name : {"nowhere.png", "broken.png", ""}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so a line logged for one file cannot satisfy the check for
        // the next.
        vxtest::LogCapture logs;
        EXPECT_EQ(Sprite::create(name), nullptr);
        EXPECT_GE(logs.records().size(), 1u);
    }
}

// Corners are listed bottom-left, bottom-right, top-left, top-right. As v grows downwards, the
// bottom corners of an unflipped picture have the larger v.
struct UvCase {
    const char* name;
    bool flipX, flipY, rotated;
    Vec2 bl, br, tl, tr;  // texture coordinates per corner
};

TEST_F(SpriteTest, QuadCornersMapTheTextureRect) {
    // Rect (16, 8, 32, 16) of a 64 x 32 texture: u 0.25..0.75, v 0.25..0.75 (v down).
    const UvCase cases[] = {
        {"plain", false, false, false, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {"flip x", true, false, false, {0.75f, 0.75f}, {0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {"flip y", false, true, false, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
        {"both", true, true, false, {0.75f, 0.25f}, {0.25f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}},
        // A 32 x 16 picture packed turned clockwise at (16, 0) takes 16 x 32 texels (u 0.25..0.5,
        // v 0..1); the picture's bottom-left sits at the packed top-left.
        {"rotated", false, false, true, {0.25f, 0}, {0.25f, 1}, {0.5f, 0}, {0.5f, 1}},
        {"rotated, flip x", true, false, true, {0.25f, 1}, {0.25f, 0}, {0.5f, 1}, {0.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = Sprite::createWithTexture(tex, Rect(16, 8, 32, 16));
        // The rect is given in the picture's own unturned size, 32 x 16, although it covers 16 x
        // 32 texels in the texture.
        if (c.rotated) s->setTextureRect(Rect(16, 0, 32, 16), true, Size(32, 16));
        // Flips swap texture coordinates and leave corner positions alone, which is why the
        // position checks are the same for each row. When the picture is packed turned, its width
        // runs along v, so flip x swaps v: the bottom-left goes from (0.25, 0) to (0.25, 1).
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        Quad q = s->localQuad();
        expectVec(q.bl.pos, 0, 0);
        expectVec(q.tr.pos, 32, 16);
        expectVec(q.bl.uv, c.bl.x, c.bl.y);
        expectVec(q.br.uv, c.br.x, c.br.y);
        expectVec(q.tl.uv, c.tl.x, c.tl.y);
        expectVec(q.tr.uv, c.tr.x, c.tr.y);
    }
}

TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffsetAndFlipsInsideItsBox) {
    SpriteFrame* f =
        SpriteFrame::createWithTexture(tex, Rect(0, 0, 20, 10), false, Vec2(3, -2), Size(40, 30));
    Sprite* s = Sprite::createWithSpriteFrame(f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(40, 30));
    Quad q = s->localQuad();
    // The offset moves the trimmed part from the centre of the full box: (40 - 20) / 2 + 3 = 13
    // and (30 - 10) / 2 - 2 = 8. Adding the 20 x 10 part gives the top-right corner (33, 18).
    expectVec(q.bl.pos, 13, 8);
    expectVec(q.tr.pos, 33, 18);
    s->setFlipX(true);
    q = s->localQuad();
    // The flip mirrors the offset too, so x is 10 - 3 = 7 while y stays at 8. Without this the
    // visible part would jump sideways within its box.
    expectVec(q.bl.pos, 7, 8);
    EXPECT_TRUE(s->isFrameDisplayed(f));

    SpriteFrameCache::instance().addSpriteFrame(f, "trimmed");
    Sprite* named = Sprite::createWithSpriteFrameName("trimmed");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getContentSize(), Size(40, 30));
    // The frame cache is shared, so the name is taken out again; the lookup that follows must then
    // give null.
    SpriteFrameCache::instance().removeSpriteFrameByName("trimmed");
    EXPECT_EQ(Sprite::createWithSpriteFrameName("trimmed"), nullptr);
}

TEST_F(SpriteTest, DrawSubmitsTheWorldQuadWithTintAndBlend) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Sprite* s = Sprite::createWithTexture(tex);  // 64 x 32
    s->setAnchorPoint({0, 0});
    s->setPosition(10, 0);
    s->setColor({255, 128, 0});
    s->setOpacity(100);
    s->setBlendFunc(BlendFunc::additive());
    parent->addChild(s);
    QuadRecorder r;
    parent->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.quads.size(), 1u);
    const Quad& q = r.quads[0];
    // Bottom-left is (10, 0) * 2 + (100, 200) = (120, 200). Top-right is (74, 32) * 2 + (100, 200)
    // = (248, 264).
    expectVec(q.bl.pos, 120, 200);
    expectVec(q.tr.pos, 248, 264);
    // Opacity goes into alpha alone. The colour is not premultiplied: green stays 128 instead of
    // dropping to about 50.
    EXPECT_EQ(q.tl.color, Color4B(255, 128, 0, 100));
    EXPECT_EQ(r.textures[0], tex.get());
    EXPECT_EQ(r.blends[0], BlendFunc::additive());

    // Changing the texture keeps the rect and the size.
    RefPtr<Texture2D> other = Texture2D::createWithImage(picture(8, 8), "other.png");
    s->setTexture(other);
    // The new picture is only 8 x 8, so a size taken from it would show here.
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    EXPECT_EQ(s->imageFile(), "other.png");
}

TEST_F(SpriteTest, ImageItemShowsOneImagePerState) {
    MenuItemImage* item = MenuItemImage::create("normal.png", "pressed.png", "off.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(120, 60));
    EXPECT_STREQ(item->typeName(), "MenuItemImage");
    // Joins the file names of the visible images, so a single name proves that exactly one is
    // showing: two would run together and none would give an empty string. It needs all three
    // images to be present.
    auto shown = [&] {
        std::string s;
        for (Node* n : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            s += n->isVisible() ? static_cast<Sprite*>(n)->imageFile() : "";
        return s;
    };
    EXPECT_EQ(shown(), "normal.png");
    item->selected();
    EXPECT_EQ(shown(), "pressed.png");
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "off.png");
    item->setOpacity(50);
    // Opacity reaches the images that are hidden at the moment, so a later change of state does
    // not bring back a fully opaque picture.
    EXPECT_EQ(item->getSelectedImage()->getOpacity(), 50);
}

TEST_F(SpriteTest, ImageItemNeedsEveryNamedImage) {
    vxtest::LogCapture logs;
    // The bad name is tried in each of the three positions, and one failure is enough to refuse
    // the whole item.
    EXPECT_EQ(MenuItemImage::create("normal.png", "nowhere.png"), nullptr);
    EXPECT_EQ(MenuItemImage::create("nowhere.png", "pressed.png"), nullptr);
    EXPECT_EQ(MenuItemImage::create("normal.png", "pressed.png", "broken.png"), nullptr);
    // An empty name is no picture for that state: the normal one shows instead.
    MenuItemImage* plain = MenuItemImage::create("normal.png", "");
    ASSERT_NE(plain, nullptr);
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    // The missing state stays null and is not filled with the normal image, so code that walks an
    // item's images has to check for null.
    EXPECT_EQ(plain->getSelectedImage(), nullptr);
}

}  // namespace
