// Frame animation: each frame for its delay, played once, the sprite keeps the last frame (or gets
// its old one back when asked); frames from whole image files; loops; a target that is no sprite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace vx;

namespace {

// Every byte is 200, alpha included, so these pictures differ only in size. The tests tell them
// apart by texture pointer or by content size, not by colour.
Image solid(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(size_t(w) * size_t(h) * 4, 200);
    return img;
}

// Gives each test a sprite showing a 9 x 9 original and three frames of 2 x 2, 3 x 3 and 4 x 4,
// each covering its whole texture. Time moves only when step() updates the manager, so the results
// don't depend on the machine's speed. textures[i] and frames[i] belong together, which is what
// lets shown() turn a texture into a frame number.
class AnimateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            textures.emplace_back(
                Texture2D::createWithImage(solid(2 + i, 2 + i), "frame" + std::to_string(i)));
            frames.emplace_back(
                SpriteFrame::createWithTexture(textures.back().get(), Rect(0, 0, 2.0f + i, 2.0f + i)));
        }
        original = Texture2D::createWithImage(solid(9, 9), "original");
        sprite = Sprite::createWithTexture(original.get());
    }
    void TearDown() override {
        // Actions are taken off while the sprite is still alive. Draining the pool afterwards
        // keeps this test's autoreleased objects from piling up into the next one.
        manager->removeAllActions();
        AutoreleasePool::instance().drain();
    }
    // The list holds bare pointers; the frames member owns the sprite frames for the length of the
    // test. The delay is in seconds per frame.
    Animation* threeFrames(float delay) {
        std::vector<SpriteFrame*> list;
        for (auto& f : frames) list.push_back(f.get());
        return Animation::create(list, delay);
    }
    void step(int n) {
        for (int i = 0; i < n; ++i) manager->update(1.0f / 60);
    }
    // Index of the shown frame, or -1 for the original picture.
    int shown() {
        // Compares texture identity. A texture loaded from a file is in neither place and would
        // also give -1.
        for (size_t i = 0; i < textures.size(); ++i)
            if (sprite->getTexture() == textures[i].get()) return int(i);
        return -1;
    }

    // Members are destroyed from the bottom up, so the sprite goes first and the manager last.
    RefPtr<ActionManager> manager = ActionManager::create();
    std::vector<RefPtr<Texture2D>> textures;
    std::vector<RefPtr<SpriteFrame>> frames;
    RefPtr<Texture2D> original;
    RefPtr<Sprite> sprite;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayAndTheLastOneStays) {
    manager->addAction(Animate::create(threeFrames(0.1f)), sprite.get(), false);
    // A delay of 0.1 s is 6 steps of 1/60 s, so the picture changes at steps 6 and 12 and the
    // animation ends at 18. The rows on both sides of a change pin it to the exact step, and the
    // last row looks well past the end.
    const struct {
        int frame;  // frames of 1/60 s since the start
        int shown;
    } timeline[] = {{1, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {17, 2}, {18, 2}, {40, 2}};
    int at = 0;
    for (const auto& c : timeline) {
        SCOPED_TRACE(c.frame);
        // The table counts from the start, so only the difference is stepped: going from 6 to 11
        // takes 5 steps. The rows must therefore be in ascending order.
        step(c.frame - at);
        at = c.frame;
        EXPECT_EQ(shown(), c.shown);
    }
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(sprite.get()), 0u);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));  // the last frame's size
}

TEST_F(AnimateTest, RestoreOriginalFrameBringsTheOldPictureBack) {
    Animation* a = threeFrames(0.05f);
    a->setRestoreOriginalFrame(true);
    manager->addAction(Animate::create(a), sprite.get(), false);
    // At 0.05 s a frame lasts 3 steps, so step 4 falls in the second frame. The whole animation
    // takes 9 steps, and the 10 more below run past its end.
    step(4);
    EXPECT_EQ(shown(), 1);
    step(10);
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(sprite->getContentSize(), Size(9, 9));
}

TEST_F(AnimateTest, LoopsPlayTheFramesAgain) {
    Animation* a = threeFrames(0.1f);
    a->setLoops(2);
    Animate* animate = Animate::create(a);
    // Three frames of 0.1 s, played twice.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    manager->addAction(animate, sprite.get(), false);
    // 20 steps are 0.333 s. One round takes 0.3 s, so this is 0.033 s into the second, on its
    // first frame. The 16 steps below bring the total to 36, exactly 0.6 s, where the last frame
    // remains.
    step(20);
    EXPECT_EQ(shown(), 0);  // second round
    step(16);
    EXPECT_EQ(shown(), 2);
}

TEST_F(AnimateTest, FramesFromWholeImageFilesAndAMissingFileSkipped) {
    vxtest::TempDir dir;
    ASSERT_TRUE(savePng(solid(5, 3), dir.file("a.png")));
    ASSERT_TRUE(savePng(solid(6, 4), dir.file("b.png")));
    // The file system is shared by the whole process, so its search paths are saved here and put
    // back at the end.
    const std::vector<std::string> paths = FileSystem::instance().searchPaths();
    FileSystem::instance().addSearchPath(dir.path(), true);
    vxtest::LogCapture logs;
    Animation* a = Animation::create();
    a->setDelayPerUnit(0.1f);
    a->addSpriteFrameWithFileName("a.png");
    a->addSpriteFrameWithFileName("missing.png");
    a->addSpriteFrameWithFileName("b.png");
    // The missing file adds no frame, not even an empty one. This must hold before the frames are
    // indexed below.
    ASSERT_EQ(a->frameCount(), 2u);
    EXPECT_EQ(a->getFrames()[0]->getRect(), Rect(0, 0, 5, 3));
    EXPECT_EQ(a->getFrames()[1]->getRect(), Rect(0, 0, 6, 4));
    EXPECT_GE(logs.count("missing.png"), 1u);
    manager->addAction(Animate::create(a), sprite.get(), false);
    // Two frames of 0.1 s take 12 steps, so the animation has just ended and b.png stays on the
    // sprite.
    step(12);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    EXPECT_EQ(sprite->getTexture(), TextureCache::instance().textureForKey("b.png"));
    manager->removeAllActions();
    FileSystem::instance().setSearchPaths(paths);
    // The cache is shared too, and its keys are bare names like b.png. Left in place, these
    // entries could answer a later test that uses the same names.
    TextureCache::instance().removeAllTextures();
}

TEST_F(AnimateTest, ATargetThatIsNoSpriteIsLeftAlone) {
    vxtest::LogCapture logs;
    RefPtr<Node> plain = Node::create();
    manager->addAction(Animate::create(threeFrames(0.1f)), plain.get(), false);
    step(20);
    // The 20 steps cover the full 18 of the animation, yet the message appears once, not once per
    // step or frame.
    EXPECT_EQ(logs.count("not a sprite"), 1u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
