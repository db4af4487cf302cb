// The desktop's picture rectangle: the largest 3:4 rectangle of any window, centred, and the
// mapping of window points into it (a point on a bar touches nothing; a touch already down that
// slides onto a bar is held at the picture's edge).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "hosts/common/PortraitFit.h"

using vx::Vec2;
using vx::host::PortraitFit;

namespace {

TEST(PortraitFit, LargestThreeByFourRectangleCentredInTheWindow) {
    struct Case {
        int w, h;
        int x, y, width, height;
    };
    const Case cases[] = {
        {576, 768, 0, 0, 576, 768},       // the default window: no bars
        {768, 1024, 0, 0, 768, 1024},     //
        {900, 500, 262, 0, 375, 500},     // wide: bars left and right
        {1920, 1080, 555, 0, 810, 1080},  // full screen on a landscape monitor
        {500, 900, 0, 116, 500, 667},     // tall: bars above and below
        {577, 768, 0, 0, 576, 768},       // one pixel too wide: one bar pixel, on the right
        {1, 1, 0, 0, 1, 1},               // never an empty picture
        {0, -5, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        PortraitFit f = PortraitFit::inside(c.w, c.h);
        EXPECT_EQ(f.x, c.x);
        EXPECT_EQ(f.y, c.y);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.height, c.height);
        EXPECT_LE(f.x + f.width, f.windowWidth);
        EXPECT_LE(f.y + f.height, f.windowHeight);
    }
    EXPECT_EQ(PortraitFit::inside(500, 900).yFromBottom(), 900 - 116 - 667);
}

TEST(PortraitFit, WindowPointsMapIntoThePictureAndBarsTouchNothing) {
    const PortraitFit f = PortraitFit::inside(900, 500);  // picture x 262..637
    const float nan = std::numeric_limits<float>::quiet_NaN();

    auto in = f.toView(Vec2(262, 0));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->x, 0);
    EXPECT_EQ(in->y, 0);
    auto mid = f.toView(Vec2(449.5f, 250));
    ASSERT_TRUE(mid);
    EXPECT_FLOAT_EQ(mid->x, 187.5f);
    EXPECT_FLOAT_EQ(mid->y, 250);
    for (Vec2 bar : {Vec2(0, 250), Vec2(261.9f, 250), Vec2(637, 250), Vec2(899, 10), Vec2(300, -1),
                     Vec2(300, 500), Vec2(nan, 10)})
        EXPECT_FALSE(f.toView(bar)) << bar.x << "," << bar.y;

    // A touch that slid onto a bar stays at the picture's edge.
    const Vec2 left = f.toViewClamped(Vec2(10, 600));
    EXPECT_EQ(left.x, 0);
    EXPECT_EQ(left.y, 500);
    const Vec2 right = f.toViewClamped(Vec2(890, -40));
    EXPECT_EQ(right.x, 375);
    EXPECT_EQ(right.y, 0);
    const Vec2 odd = f.toViewClamped(Vec2(nan, nan));
    EXPECT_EQ(odd.x, 0);
    EXPECT_EQ(odd.y, 0);

    // The script's way in: a view pixel placed in the window comes back as itself.
    const Vec2 there = f.toWindow(Vec2(100, 400));
    EXPECT_EQ(there.x, 362);
    auto back = f.toView(there);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 100);
    EXPECT_EQ(back->y, 400);
}

}  // namespace
