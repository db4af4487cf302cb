/*
 * Drives scenes through the Director singleton without a host. Each test starts from a reset
 * Director with a view attached; touches are converted from design points by whichever view is
 * attached when they are sent, and a test advances time with frames().
 */
#include "support/DirectorFixture.h"

#include "engine/director/Director.h"
#include "engine/platform/GLView.h"

namespace vxtest {

using vx::Director;
using vx::GLView;

void DirectorTest::SetUp() {
    Director::instance().reset();
    setFrame(768, 1024);
}

void DirectorTest::TearDown() {
    Director::instance().reset();
}

// Attaches another view, so fetch view() again afterwards. The axes scale separately: in a 384 x
// 1024 frame, design x 384 falls on view x 192.
void DirectorTest::setFrame(float width, float height) {
    auto* v = GLView::create();
    v->setFrameSize(width, height);
    v->setDesignResolutionSize(768, 1024, vx::ResolutionPolicy::ExactFit);
    Director::instance().setOpenGLView(v);
}

GLView& DirectorTest::view() {
    return *Director::instance().getOpenGLView();
}

namespace {
void send(vx::TouchPhase phase, float x, float y, int id) {
    GLView& view = *Director::instance().getOpenGLView();
    const vx::TouchReport touch[] = {{id, view.convertDesignToView(vx::Vec2(x, y))}};
    view.handleTouches(phase, touch);
}
}  // namespace

void DirectorTest::touchDown(float x, float y, int id) {
    send(vx::TouchPhase::Began, x, y, id);
}
void DirectorTest::touchMove(float x, float y, int id) {
    send(vx::TouchPhase::Moved, x, y, id);
}
void DirectorTest::touchUp(float x, float y, int id) {
    send(vx::TouchPhase::Ended, x, y, id);
}
void DirectorTest::touchCancel(float x, float y, int id) {
    send(vx::TouchPhase::Cancelled, x, y, id);
}

// No frame runs after the release; a test that needs one calls frames() itself.
void DirectorTest::tap(float x, float y, int id) {
    touchDown(x, y, id);
    frames(1);
    touchUp(x, y, id);
}

void DirectorTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(dt);
}

}  // namespace vxtest
