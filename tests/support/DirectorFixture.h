#pragma once
// Tests that run scenes: a fresh Director with a 768 x 1024 exact-fit view (or another frame), and
// touches given in design points, turned into view pixels and sent through the GLView as a host does.
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"

namespace vx {
class GLView;
}

namespace vxtest {

class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Frame size in view pixels; the design stays 768 x 1024 exact fit.
    static void setFrame(float width, float height);
    static vx::GLView& view();

    static void touchDown(float x, float y, int id = 0);
    static void touchMove(float x, float y, int id = 0);
    static void touchUp(float x, float y, int id = 0);
    static void touchCancel(float x, float y, int id = 0);
    static void tap(float x, float y, int id = 0);  // down, one frame, up
    static void frames(int n, float dt = 1.0f / 60.0f);
};

}  // namespace vxtest
