// The sliding list layer: drags along its axis, momentum with 4 % friction per frame, the return
// by a quarter of the gap when pulled past its frame, building the list, and the tap test that
// publishes TAG_IS_TOUCH_ENABLED. Touches go through the real GLView and dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Classes/GameGlobals.h"
#include "Classes/SlidingLayer.h"
#include "engine/scene/Node.h"
#include "menus_Fixture.h"

namespace {

using menustest::MenusTest;

class Sliding : public MenusTest {
  protected:
    SlidingLayer* layer(SlideDirection direction, vx::Size size, vx::Rect frame) {
        SlidingLayer* l = SlidingLayer::create(direction, size, frame, vx::Color4B(20, 30, 40, 255));
        screen_->addChild(l);
        frames(1);
        return l;
    }
    // The coordinate along the axis after each of the next n frames.
    std::vector<float> track(SlidingLayer* l, int n, bool vertical = false) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            frames(1);
            out.push_back(vertical ? l->getPositionY() : l->getPositionX());
        }
        return out;
    }
};

TEST_F(Sliding, PulledPastTheFrameItReturnsByAQuarterOfTheGapPerFrame) {
    // 600 wide in a 300-wide frame at x 0, dragged right to x = 50 and let go.
    SlidingLayer* h = layer(SlideHorizontal, vx::Size(600, 400), vx::Rect(0, 0, 300, 400));
    touchDown(100, 200);
    touchMove(150, 200);
    EXPECT_EQ(h->getPositionX(), 50.0f);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2);
    touchUp(150, 200);
    const std::vector<float> xs = track(h, 4);
    const float expected[] = {37.5f, 28.125f, 21.09375f, 15.8203125f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(xs[i], expected[i]) << "frame " << i + 1;
    EXPECT_EQ(h->fetchState(), 2);
    EXPECT_NEAR(track(h, 120).back(), 0.0f, 1e-3f) << "it settles on the frame's edge";
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2) << "a 50-point drag is no tap";

    // Dragged left past the right edge of the frame, it comes back to the right.
    h->setPositionX(-340);  // right edge at 260, 40 short of 300
    touchDown(100, 200);
    touchUp(100, 200);
    const std::vector<float> back = track(h, 2);
    EXPECT_FLOAT_EQ(back[0], -330.0f);
    EXPECT_FLOAT_EQ(back[1], -322.5f);

    // A vertical list pulled down: its top comes back up to the frame's top.
    SlidingLayer* v = layer(SlideVertical, vx::Size(300, 800), vx::Rect(400, 0, 300, 400));
    EXPECT_EQ(v->getPosition(), vx::Vec2(400, -400)) << "the top of the list at the frame's top";
    touchDown(500, 200);
    touchMove(500, 160);
    touchUp(500, 160);
    const std::vector<float> ys = track(v, 3, true);
    EXPECT_FLOAT_EQ(ys[0], -430.0f);
    EXPECT_FLOAT_EQ(ys[1], -422.5f);
    EXPECT_FLOAT_EQ(ys[2], -416.875f);
}

TEST_F(Sliding, ReleasedWithSpeedItCoastsLosingFourPercentPerFrame) {
    SlidingLayer* h = layer(SlideHorizontal, vx::Size(1200, 400), vx::Rect(0, 0, 300, 400));
    touchDown(200, 200);
    touchMove(180, 200);
    frames(1);  // the drag's speed: half of the 20 points moved since the last frame
    EXPECT_FLOAT_EQ(h->fetchVelocity(), -10.0f);
    touchUp(180, 200);
    std::vector<float> xs = track(h, 3);
    EXPECT_FLOAT_EQ(xs[0] - (-20.0f), -9.6f);
    EXPECT_FLOAT_EQ(xs[1] - xs[0], -9.216f);
    EXPECT_NEAR(xs[2] - xs[1], -8.847f, 1e-3f);

    // It stops once the speed drops below a tenth of a point per frame.
    xs = track(h, 200);
    EXPECT_EQ(h->fetchVelocity(), 0.0f);
    EXPECT_EQ(xs.back(), xs[xs.size() - 2]);
    EXPECT_LT(xs.back(), -200.0f);
}

TEST_F(Sliding, ANarrowerRowRestsAgainstTheFramesLeftEdge) {
    struct Case {
        float draggedTo, firstStep;
    } cases[] = {{50, 37.5f}, {-80, -60}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draggedTo);
        SlidingLayer* h = layer(SlideHorizontal, vx::Size(200, 400), vx::Rect(0, 0, 300, 400));
        touchDown(150, 200);
        if (c.draggedTo != 0) touchMove(150 + c.draggedTo, 200);
        touchUp(150 + c.draggedTo, 200);
        EXPECT_FLOAT_EQ(track(h, 1)[0], c.firstStep);
        EXPECT_NEAR(track(h, 120).back(), 0.0f, 1e-3f);
        const float settled = h->getPositionX();
        EXPECT_NEAR(track(h, 60).back(), settled, 1e-4f) << "and stays there";
        h->removeFromParent();
    }
}

TEST_F(Sliding, AddChildWithSizeStacksTheListFromTheTop) {
    struct Case {
        Alignment alignment;
        float x;
        vx::Vec2 anchor;
    } cases[] = {
        {AlignCenter, 150, {0.5f, 0.5f}}, {AlignLeft, 12, {0, 0.5f}},    {AlignRight, 288, {1, 0.5f}},
        {AlignTop, 150, {0.5f, 1}},       {AlignBottom, 150, {0.5f, 0}},
    };
    auto child = [](float height) {
        vx::Node* n = vx::Node::create();
        n->setContentSize(vx::Size(80, height));
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        // 300 x 400 in a frame 400 high: padding 10, side margin 12.
        SlidingLayer* l = layer(SlideVertical, vx::Size(300, 400), vx::Rect(0, 0, 300, 400));
        vx::Node* a = child(50);
        vx::Node* b = child(60);
        l->addChildWithSize(a, vx::Size(0, 50), AlignCenter);
        l->addChildWithSize(b, vx::Size(0, 60), AlignCenter);
        EXPECT_EQ(a->getPositionY(), 365.0f);
        EXPECT_EQ(b->getPositionY(), 310.0f);
        vx::Node* n = child(70);
        l->addChildWithSize(n, vx::Size(999, 70), c.alignment);
        EXPECT_EQ(n->getPosition(), vx::Vec2(c.x, 245));  // 400 - 10 - 35 - 110
        EXPECT_EQ(n->getAnchorPoint(), c.anchor);
        EXPECT_EQ(n->getTag(), 2);
        EXPECT_EQ(n->getParent(), l);
        EXPECT_EQ(l->getContentSize(), vx::Size(300, 400));
        EXPECT_EQ(l->getPositionY(), 0.0f);

        // A child that no longer fits grows the list and moves the others up by the difference.
        vx::Node* big = child(300);
        l->addChildWithSize(big, vx::Size(0, 300), c.alignment);  // 2 x 10 + 300 + 180 = 500
        EXPECT_EQ(l->getContentSize(), vx::Size(300, 500));
        EXPECT_EQ(a->getPositionY(), 465.0f);
        EXPECT_EQ(n->getPositionY(), 345.0f);
        EXPECT_EQ(big->getPositionY(), 500 - 10 - 150 - 180.0f);
        EXPECT_EQ(l->getPositionY(), -100.0f) << "the top of the list shows";
        l->removeFromParent();
    }

    SlidingLayer* l = layer(SlideVertical, vx::Size(300, 400), vx::Rect(0, 0, 300, 400));
    vx::Node* odd = child(40);
    odd->setPosition(7, 8);
    l->addChildWithSize(odd, vx::Size(0, 40), Alignment(9));
    EXPECT_EQ(odd->getPosition(), vx::Vec2(7, 8)) << "an unknown alignment leaves the child alone";
    EXPECT_EQ(odd->getTag(), 0);
}

TEST_F(Sliding, TheTapTestOnWholePointsPublishesTheTouch) {
    struct Case {
        float to;
        int flag;
    } cases[] = {{104.9f, 1}, {105, 2}, {96, 1}, {95.5f, 2}, {95, 2}, {100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        TAG_IS_TOUCH_ENABLED = 0;
        SlidingLayer* l = layer(SlideHorizontal, vx::Size(600, 400), vx::Rect(0, 0, 300, 400));
        touchDown(100, 200);
        EXPECT_EQ(SlideposX, 100.0f);
        EXPECT_EQ(SlideposY, 200.0f);
        if (c.to != 100) touchMove(c.to, 200);
        touchUp(c.to, 210);
        EXPECT_EQ(TAG_IS_TOUCH_ENABLED, c.flag);
        EXPECT_EQ(SlideposX, c.to);
        EXPECT_EQ(SlideposY, 210.0f);
        l->removeFromParent();
    }

    // Outside the frame: refused; only the published point changes.
    TAG_IS_TOUCH_ENABLED = 1;
    SlidingLayer* l = layer(SlideHorizontal, vx::Size(600, 400), vx::Rect(0, 0, 300, 400));
    const int heard = screen_->began;
    touchDown(500, 200);
    touchMove(560, 200);
    touchUp(560, 200);
    EXPECT_EQ(l->getPositionX(), 0.0f);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
    EXPECT_EQ(SlideposX, 500.0f);
    EXPECT_EQ(screen_->began, heard + 1) << "shared with the other handlers";
}

TEST_F(Sliding, RoundDropsSpeedsTooSmallToSee) {
    SlidingLayer* l = layer(SlideHorizontal, vx::Size(600, 400), vx::Rect(0, 0, 300, 400));
    struct Case {
        float in, out;
    } cases[] = {{0.05f, 0}, {-0.05f, 0}, {0.1f, 0.1f}, {-0.1f, -0.1f}, {0, 0}, {3, 3}};
    for (const Case& c : cases) EXPECT_EQ(l->round(c.in), c.out) << c.in;
}

}  // namespace
