#include "engine/director/Director.h"

#include <chrono>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/EngineService.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/GLView.h"
#include "engine/platform/ImagePrefetcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace vx {

namespace {
// A quarter of a 60 Hz frame.
constexpr double kPrefetchSecondsPerFrame = 0.004;
// Frames that took less than this leave the rest of it to uploads ahead (Renderer::prepareAhead).
constexpr double kFrameSeconds = 0.014;

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Director* Director::current_ = nullptr;

Director& Director::instance() {
    return engineService(current_, "Director");
}

Director::~Director() {
    tearDown();
}

void Director::tearDown() {
    purge();
    setOpenGLView(nullptr);
    AutoreleasePool::instance().drain();
}

// --- View

void Director::setOpenGLView(GLView* view) {
    Stage& stage = Stage::instance();
    GLView* old = stage.view();
    if (view == old) return;
    if (old) old->setDispatchers(nullptr, nullptr);
    stage.setView(view);
    if (view)
        view->setDispatchers(stage.touchDispatcher(), stage.keypadDispatcher(),
                             stage.overlayTouchDispatcher());
}

GLView* Director::getOpenGLView() const {
    return Stage::instance().view();
}

Size Director::getWinSize() const {
    return Stage::instance().winSize();
}

Size Director::getVisibleSize() const {
    GLView* view = getOpenGLView();
    return view ? view->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    GLView* view = getOpenGLView();
    return view ? view->getVisibleOrigin() : Vec2();
}

Vec2 Director::convertToGL(const Vec2& p) const {
    if (GLView* view = getOpenGLView()) return view->convertViewToDesign(p);
    return Vec2(p.x, getWinSize().height - p.y);
}

Vec2 Director::convertToUI(const Vec2& p) const {
    if (GLView* view = getOpenGLView()) return view->convertDesignToView(p);
    return Vec2(p.x, getWinSize().height - p.y);
}

// --- Scenes

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logError("Director: runWithScene with a null scene ignored");
        return;
    }
    if (!stack_.empty()) {
        logWarn("Director: runWithScene while a scene is running; replacing it");
        replaceScene(scene);
        return;
    }
    ended_ = false;
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logError("Director: replaceScene with a null scene ignored");
        return;
    }
    if (stack_.empty()) {
        // Nothing to replace yet: this is the first scene.
        runWithScene(scene);
        return;
    }
    sendCleanupToScene_ = true;
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    scene->retain();
    safeRelease(next_);
    next_ = scene;
    if (replaceHook_) replaceHook_(running_, scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        logError("Director: pushScene with a null scene ignored");
        return;
    }
    sendCleanupToScene_ = false;
    scene->retain();
    stack_.push_back(scene);
    scene->retain();
    safeRelease(next_);
    next_ = scene;
    if (pushHook_) pushHook_(running_, scene);
}

void Director::popScene() {
    if (stack_.empty()) return;
    Scene* top = stack_.back();
    stack_.pop_back();
    top->release();  // the running scene stays alive through running_ until the switch
    if (stack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    Scene* below = stack_.back();
    below->retain();
    safeRelease(next_);
    next_ = below;
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return;
    while (stack_.size() > 1) {
        Scene* top = stack_.back();
        if (top->isRunning()) {
            top->onExitTransitionDidStart();
            top->onExit();
        }
        top->cleanup();
        stack_.pop_back();
        top->release();
    }
    sendCleanupToScene_ = false;
    Scene* root = stack_.back();
    root->retain();
    safeRelease(next_);
    next_ = root;
}

void Director::end() {
    purgeRequested_ = true;
}

void Director::setNextScene() {
    Scene* incoming = next_;  // the reference moves to running_
    next_ = nullptr;
    const bool incomingIsTransition = incoming->isTransition();

    // A transition exits the old scene itself, when it ends.
    if (!incomingIsTransition && running_) {
        if (running_->isRunning()) {
            running_->onExitTransitionDidStart();
            running_->onExit();
        }
        if (sendCleanupToScene_) running_->cleanup();
    }
    Scene* old = running_;
    running_ = incoming;
    // A transition's incoming scene has entered already when the transition hands over; any other
    // scene (also one that replaces a transition midway) enters here.
    if (!running_->isRunning()) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
    if (old) old->release();
}

void Director::purge() {
    purgeRequested_ = false;
    if (GLView* view = getOpenGLView()) view->cancelAllTouches();
    if (running_) {
        if (running_->isRunning()) {
            running_->onExitTransitionDidStart();
            running_->onExit();
        }
        running_->cleanup();
    }
    for (Scene* s : stack_) {
        if (s != running_) s->cleanup();
        s->release();
    }
    stack_.clear();
    safeRelease(running_);
    safeRelease(next_);
    dropOverlay();
    getScheduler()->unscheduleAll();
    getActionManager()->removeAllActions();
    getTouchDispatcher()->removeAllDelegates();
    getOverlayTouchDispatcher()->removeAllDelegates();
    getKeypadDispatcher()->removeAllDelegates();
    animating_ = false;
    ended_ = true;
    AutoreleasePool::instance().drain();
}

// --- Overlay

Node* Director::getOverlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        overlay_->retain();
        overlay_->setContentSize(getWinSize());
        overlay_->onEnter();
        overlay_->onEnterTransitionDidFinish();
    }
    return overlay_;
}

void Director::dropOverlay() {
    if (!overlay_) return;
    overlay_->onExitTransitionDidStart();
    overlay_->onExit();
    overlay_->cleanup();
    safeRelease(overlay_);
}

TouchDispatcher* Director::getOverlayTouchDispatcher() const {
    return Stage::instance().overlayTouchDispatcher();
}

// --- Services (the Stage's)

Scheduler* Director::getScheduler() const {
    return Stage::instance().scheduler();
}

ActionManager* Director::getActionManager() const {
    return Stage::instance().actionManager();
}

TouchDispatcher* Director::getTouchDispatcher() const {
    return Stage::instance().touchDispatcher();
}

KeypadDispatcher* Director::getKeypadDispatcher() const {
    return Stage::instance().keypadDispatcher();
}

// --- Time

void Director::stopAnimation() {
    animating_ = false;
    Renderer::current().keepDrawnTargets();
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::mainLoop(float dt) {
    if (purgeRequested_) {
        purge();
        return;
    }
    if (!animating_) return;
    const double start = secondsNow();
    purgeGoneScenes();
    deltaTime_ = dt;
    if (!paused_) {
        getScheduler()->update(dt);
        totalTime_ += dt;
    }
    drawScene();
    AutoreleasePool::instance().drain();
    // A scene replaced in this frame went with the drain: its pictures go now, not a frame later.
    purgeGoneScenes();
    TextureCache::instance().releaseIdleLargePictures();
    // Without decoding threads, pictures asked for ahead are decoded between frames, a few at a
    // time (with threads this does nothing).
    ImagePrefetcher::instance().step(kPrefetchSecondsPerFrame);
    // What is left of a quick frame goes to putting a scene just built onto the GPU, during the
    // transition that hides it, rather than all in the frame that first shows it.
    Renderer::current().prepareAhead(kFrameSeconds - (secondsNow() - start));
}

void Director::purgeGoneScenes() {
    // A scene went (whoever held it last let it go): the pictures only it still used go too. A
    // scene's change is when a phone engine can give memory back without a hitch.
    if (Scene::scenesGone() == scenesGoneSeen_) return;
    scenesGoneSeen_ = Scene::scenesGone();
    TextureCache::instance().purgeUnused();
    FreedMemory::giveBackSoon();
}

void Director::drawScene() {
    if (next_) setNextScene();
    Renderer& r = Renderer::current();
    Size win = getWinSize();
    GLView* view = getOpenGLView();
    r.beginFrame(view ? view->getFrameSize() : win, win);
    r.clear(Color4F(0, 0, 0, 1));
    if (running_) running_->visit(r, AffineTransform::identity());
    if (overlay_) overlay_->visit(r, AffineTransform::identity());
    r.endFrame();
    ++totalFrames_;
}

void Director::reset() {
    purge();
    Stage& stage = Stage::instance();
    stage.renew();
    if (GLView* view = stage.view())
        view->setDispatchers(stage.touchDispatcher(), stage.keypadDispatcher(),
                             stage.overlayTouchDispatcher());
    paused_ = false;
    animating_ = true;
    ended_ = false;
    sendCleanupToScene_ = false;
    totalFrames_ = 0;
    totalTime_ = 0;
    deltaTime_ = 0;
    AutoreleasePool::instance().drain();
}

}  // namespace vx
