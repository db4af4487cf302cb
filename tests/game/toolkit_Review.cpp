// Toolkit containers in situations their everyday tests do not reach: a drag that lasts a single
// frame, and a drag the system cancels. Touches go through the real GLView and dispatcher.
#include <gtest/gtest.h>

#include "Classes/GameGlobals.h"
#include "Classes/SlidingLayer.h"
#include "engine/scene/Scene.h"
#include "support/GameTestSupport.h"

namespace {

class Review : public vxtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        root_ = vx::Scene::create();
        runScene(root_);
    }
    SlidingLayer* sliding(SlideDirection direction, vx::Size size, vx::Rect frame) {
        SlidingLayer* l = SlidingLayer::create(direction, size, frame, vx::Color4B(20, 30, 40, 255));
        root_->addChild(l);
        frames(1);
        return l;
    }
    static float along(SlidingLayer* l, SlideDirection direction) {
        return direction == SlideVertical ? l->getPositionY() : l->getPositionX();
    }
    vx::Scene* root_ = nullptr;
};

// The speed a drag leaves behind is measured from where the layer stood a frame earlier in that
// drag, so a drag that spans one frame coasts on in its own direction at half its step, whatever an
// earlier drag or the layer's start left behind.
TEST_F(Review, ADragOfOneFrameCoastsOnAtHalfItsStep) {
    struct Case {
        const char* name;
        SlideDirection direction;
        vx::Size size;
        vx::Rect frame;
        bool earlierDrag;  // a first drag, then 30 frames of coasting, before the one measured
        vx::Vec2 from, to;
    } cases[] = {
        {"the first drag of a list resting below zero", SlideVertical, vx::Size(300, 800),
         vx::Rect(400, 0, 300, 400), false, vx::Vec2(500, 200), vx::Vec2(500, 210)},
        {"a drag after an earlier one has coasted away", SlideHorizontal, vx::Size(1200, 400),
         vx::Rect(0, 0, 300, 400), true, vx::Vec2(200, 200), vx::Vec2(205, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlidingLayer* l = sliding(c.direction, c.size, c.frame);
        if (c.earlierDrag) {
            touchDown(200, 200);
            touchMove(180, 200);
            frames(1);
            touchUp(180, 200);
            frames(30);
        }
        const float start = along(l, c.direction);
        const float step = c.direction == SlideVertical ? c.to.y - c.from.y : c.to.x - c.from.x;
        touchDown(c.from.x, c.from.y);
        touchMove(c.to.x, c.to.y);
        frames(1);
        EXPECT_FLOAT_EQ(l->fetchVelocity(), step * 0.5f);
        touchUp(c.to.x, c.to.y);
        frames(1);
        EXPECT_FLOAT_EQ(along(l, c.direction), start + step + step * 0.5f * 0.96f);
        l->removeFromParent();
    }
}

// A cancelled drag (the activity pausing mid-drag, say) ends the drag: the list pulled past its
// frame comes back, and the cancel counts as no tap.
TEST_F(Review, ACancelledDragOfASlidingLayerLetsItReturn) {
    SlidingLayer* l = sliding(SlideHorizontal, vx::Size(600, 400), vx::Rect(0, 0, 300, 400));
    touchDown(100, 200);
    touchMove(150, 200);
    ASSERT_EQ(l->getPositionX(), 50.0f);
    touchCancel(150, 200);
    frames(1);
    EXPECT_FLOAT_EQ(l->getPositionX(), 37.5f);
    frames(1);
    EXPECT_FLOAT_EQ(l->getPositionX(), 28.125f);
    frames(120);
    EXPECT_NEAR(l->getPositionX(), 0.0f, 1e-3f);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2);
}

}  // namespace
