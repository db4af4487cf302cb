// A frame placed on a larger window (a host keeping the picture's shape): the picture lands in its
// rectangle, upright, the bars around it stay black whatever the frame clears to, and the window
// read back is the whole window.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "support/GLTestContext.h"

namespace vx::test {
namespace {

class GLWindowPlacement : public GLTest {};

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

TEST_F(GLWindowPlacement, FrameDrawsInItsRectangleWithBlackBarsAround) {
    RefPtr<Texture2D> blue(Texture2D::createWithImage(solidImage(2, 2, kBlue)));
    // A 40 x 40 frame 20 pixels from the left and 10 from the bottom of a 100 x 60 window.
    renderer().setWindowPlacement(20, 10, 100, 60);
    Image img = frame(
        40, 40,
        [&](Renderer& r) { r.drawQuad(blue.get(), rectQuad(Rect(20, 20, 20, 20)), BlendFunc::opaque()); },
        {1, 0, 0, 1});
    ASSERT_EQ(img.width, 100);
    ASSERT_EQ(img.height, 60);
    EXPECT_EQ(pixelAt(img, 21, 11), kRed);   // the frame's bottom-left corner
    EXPECT_EQ(pixelAt(img, 58, 48), kBlue);  // its top-right quarter, upright
    EXPECT_EQ(pixelAt(img, 38, 48), kRed);
    for (auto [x, y] : {std::pair{5, 30}, {19, 30}, {60, 30}, {95, 5}, {30, 5}, {30, 9}, {30, 50}, {30, 58}})
        EXPECT_EQ(pixelAt(img, x, y), kBlack) << x << "," << y;

    // Back to a frame that fills its window.
    renderer().setWindowPlacement(0, 0, 0, 0);
    Image whole = frame(40, 40, [](Renderer&) {}, {1, 0, 0, 1});
    ASSERT_EQ(whole.width, 40);
    EXPECT_EQ(pixelAt(whole, 0, 0), kRed);
    EXPECT_EQ(pixelAt(whole, 39, 39), kRed);
}

}  // namespace
}  // namespace vx::test
