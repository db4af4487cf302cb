/*
 * Drives the shared Director for tests, resetting it before and after each one and attaching a new
 * view on every setFrame(). Touches start as design points; send() converts them with whichever
 * view is attached at that moment, so a test that changes the frame keeps its coordinates.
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
// The member pointer picks the GLView handler, letting the four touch methods share one
// conversion. The count passed is 1, so the addresses of id, p.x and p.y serve as one-element
// arrays.
void send(void (GLView::*fn)(int, const int[], const float[], const float[]), float x, float y, int id) {
    vx::Vec2 p = (*Director::instance().getOpenGLView()).convertDesignToView(vx::Vec2(x, y));
    ((*Director::instance().getOpenGLView()).*fn)(1, &id, &p.x, &p.y);
}
}  // namespace

void DirectorTest::touchDown(float x, float y, int id) {
    send(&GLView::handleTouchesBegin, x, y, id);
}
void DirectorTest::touchMove(float x, float y, int id) {
    send(&GLView::handleTouchesMove, x, y, id);
}
void DirectorTest::touchUp(float x, float y, int id) {
    send(&GLView::handleTouchesEnd, x, y, id);
}
void DirectorTest::touchCancel(float x, float y, int id) {
    send(&GLView::handleTouchesCancel, x, y, id);
}

void DirectorTest::tap(float x, float y, int id) {
    touchDown(x, y, id);
    frames(1);
    touchUp(x, y, id);
}

void DirectorTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(dt);
}

}  // namespace vxtest
