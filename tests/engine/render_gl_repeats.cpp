// A frame that would draw exactly what the last one drew sends nothing (the window keeps showing
// it), while the scene goes on running: what moves, a timed action when it comes due and a touch
// that changes the picture each make the next frame draw. On a framebuffer that keeps what was
// drawn (this context's own), a frame that differs in a part is drawn only there.
#include <gtest/gtest.h>

#include <memory>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"

namespace vx::test {
namespace {

// Shows a sprite whose colour a touch changes.
class Pad : public Layer {
  public:
    static Pad* make(Sprite* shown) {
        Pad* p = new Pad();
        p->init();
        p->autorelease();
        p->shown_ = shown;
        p->setTouchEnabled(true);
        return p;
    }
    void ccTouchesBegan(const std::vector<Touch*>&, Event*) override { shown_->setColor({255, 0, 0}); }

  private:
    Sprite* shown_ = nullptr;
};

class RepeatedFrames : public vxtest::DirectorTest {
  protected:
    void SetUp() override {
        vxtest::DirectorTest::SetUp();
        gl_ = GLTestContext::create();
        if (!gl_) GTEST_SKIP() << "no EGL here";
        gl_->renderer().setSkipsRepeatedFrames(true);
        scene_ = Scene::create();
        RefPtr<Texture2D> white(Texture2D::createWithImage(solidImage(64, 64, {255, 255, 255, 255})));
        sprite_ = Sprite::createWithTexture(white.get());
        sprite_->setPosition(200, 300);
        scene_->addChild(sprite_);
        Director::instance().runWithScene(scene_);
        frames(3);  // the scene shown, drawn once
    }
    void TearDown() override {
        Director::instance().reset();
        AutoreleasePool::instance().drain();
        TextureCache::instance().removeAllTextures();
        gl_.reset();
        vxtest::DirectorTest::TearDown();
    }
    // Draw calls of one more frame (0: it was left out).
    static unsigned nextFrameDraws() {
        frames(1);
        const FrameStats& s = Renderer::current().lastFrameStats();
        EXPECT_EQ(s.repeated, s.drawCalls == 0);
        return s.drawCalls;
    }
    Image shown() {
        Image img;
        EXPECT_TRUE(gl_->renderer().readFramebuffer(img));
        return img;
    }

    std::unique_ptr<GLTestContext> gl_;
    Scene* scene_ = nullptr;
    Sprite* sprite_ = nullptr;
};

TEST_F(RepeatedFrames, AnIdleSceneSendsNothingAndKeepsItsPicture) {
    const Image before = shown();
    EXPECT_EQ(pixelAt(before, 200, 300), (Color4B{255, 255, 255, 255}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(nextFrameDraws(), 0u) << "frame " << i;
    EXPECT_EQ(shown().rgba, before.rgba);
    // Still counted as frames, and the scene's own changes draw again at once.
    sprite_->setPosition(400, 300);
    EXPECT_GT(nextFrameDraws(), 0u);
    EXPECT_EQ(pixelAt(shown(), 400, 300), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(nextFrameDraws(), 0u);
    // A host that lost what its window showed has the next frame drawn all the same.
    Renderer::current().redrawNextFrame();
    EXPECT_GT(nextFrameDraws(), 0u);
}

TEST_F(RepeatedFrames, AWindowShowingItsBuffersInTurnGetsEachChangeDrawnTwice) {
    Renderer::current().setSkipsRepeatedFrames(true, true);
    sprite_->setPosition(400, 300);
    EXPECT_GT(nextFrameDraws(), 0u);
    EXPECT_GT(nextFrameDraws(), 0u);  // the same picture into the other buffer
    EXPECT_EQ(nextFrameDraws(), 0u);
    EXPECT_EQ(nextFrameDraws(), 0u);
}

TEST_F(RepeatedFrames, ASmallChangeOnAKeptFrameRedrawsItsPartWithTheSamePixels) {
    // Under the sprite, a window-sized picture: what a part left undrawn would show wrongly.
    RefPtr<Texture2D> grey(Texture2D::createWithImage(solidImage(768, 1024, {90, 90, 90, 255})));
    Sprite* back = Sprite::createWithTexture(grey.get());
    back->setAnchorPoint(Vec2(0, 0));
    scene_->addChild(back, -1);
    frames(2);
    sprite_->setPosition(210, 300);
    EXPECT_GT(nextFrameDraws(), 0u);
    const FrameStats drawn = Renderer::current().lastFrameStats();
    // The sprite's old and new places, a little more than 74 x 64 of 768 x 1024 pixels.
    EXPECT_GT(drawn.fill(), 0.005);
    EXPECT_LT(drawn.fill(), 0.02);
    const Image part = shown();
    Renderer::current().redrawNextFrame();
    frames(1);
    EXPECT_GT(Renderer::current().lastFrameStats().fill(), 1.0);  // all of it, as drawn whole
    EXPECT_EQ(shown().rgba, part.rgba);
    EXPECT_EQ(pixelAt(part, 205, 300), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(pixelAt(part, 170, 300), (Color4B{90, 90, 90, 255}));  // where it was
}

TEST_F(RepeatedFrames, ATimedActionDrawsTheFrameItComesDueIn) {
    // Half a second on, the sprite turns red: the frames before it are left out, that one draws.
    sprite_->runAction(Sequence::createWithTwoActions(DelayTime::create(0.5f), CallFunc::create([this] {
                                                          sprite_->setColor({255, 0, 0});
                                                      })));
    int drawnAt = -1;
    for (int i = 1; i <= 40 && drawnAt < 0; ++i)
        if (nextFrameDraws() > 0) drawnAt = i;
    EXPECT_EQ(drawnAt, 30);
    EXPECT_EQ(pixelAt(shown(), 200, 300), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(nextFrameDraws(), 0u);
}

TEST_F(RepeatedFrames, ParticlesDrawEveryFrameTheyMove) {
    FileSystem::instance().setSearchPaths({std::string(VX_FIXTURE_DIR) + "/render/"});
    ParticleSystem* ps = ParticleSystem::create("sparkle.plist");
    ASSERT_NE(ps, nullptr);
    ps->setPosition(300, 500);
    scene_->addChild(ps);
    for (int i = 0; i < 10; ++i) EXPECT_GT(nextFrameDraws(), 0u) << "frame " << i;
    scene_->removeChild(ps, true);
    EXPECT_GT(nextFrameDraws(), 0u);  // they are gone: that is a change too
    EXPECT_EQ(nextFrameDraws(), 0u);
    FileSystem::instance().setSearchPaths({});
}

TEST_F(RepeatedFrames, ATouchThatChangesThePictureDrawsTheNextFrame) {
    scene_->addChild(Pad::make(sprite_));
    frames(1);
    EXPECT_EQ(nextFrameDraws(), 0u);
    touchDown(100, 100);
    EXPECT_GT(nextFrameDraws(), 0u);
    EXPECT_EQ(pixelAt(shown(), 200, 300), (Color4B{255, 0, 0, 255}));
    touchUp(100, 100);
    EXPECT_EQ(nextFrameDraws(), 0u);
}

}  // namespace
}  // namespace vx::test
