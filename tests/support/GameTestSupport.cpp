/*
 * Runs the game inside a test process by putting the engine's singletons into a known state before
 * each test and undoing that afterwards. Log lines, host calls and message boxes are collected
 * where the test can read them. Input goes through the view attached to the Director, while frames
 * step mainLoop. launch() detaches the fixture's view and goes through the game's own start-up,
 * which TearDown shuts down before it resets the Director.
 */
#include "support/GameTestSupport.h"

#include <cmath>

#include "Classes/GameGlobals.h"
#include "Classes/HostClassPaths.h"
#include "engine-additions/EngineAdditions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/GLView.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/Image.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/hostcalls/RegistryHostBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "native/NativeEntry.h"
#include "support/GLTestContext.h"

namespace vxtest {

namespace {
// Fixed step handed to mainLoop, so elapsed game time follows from the frame count and not from
// the clock.
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

bool writeSolidPng(const std::string& path, int width, int height, vx::Color4B color) {
    return vx::savePng(vx::test::solidImage(width, height, color), path);
}

GameTest::GameTest() = default;
GameTest::~GameTest() = default;

// The singletons outlive a test, so their state is put back here instead of relying on the
// previous TearDown. Log capture starts first so that lines logged by the rest of the set-up are
// kept too.
void GameTest::SetUp() {
    log_ = std::make_unique<LogCapture>();
    resetGameGlobals();

    vx::Director& director = vx::Director::instance();
    director.reset();
    vx::Renderer::setCurrent(nullptr);

    vx::FileSystem& fs = vx::FileSystem::instance();
    fs.setSearchPaths({assetDir()});
    fs.setWritablePath(dir_.file("writable/"));
    fs.resetMissingLog();
    // Textures and frames are cached across tests, and two tests may use one image name for
    // different pixels.
    vx::TextureCache::instance().removeAllTextures();
    vx::SpriteFrameCache::instance().removeSpriteFrames();

    vx::KeyValueStore::instance().setFilePath(dir_.file("settings.kv"));

    host_ = std::make_shared<vx::RegistryHostBackend>();
    vx::HostCalls::setBackend(host_);
    vx::HostCalls::clearRecorded();

    // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
    vx::MessageBox::setSink(
        [this](const std::string& text, const std::string& title) { messages_.emplace_back(text, title); });
    vx::NotificationCenter::instance().clearPosted();

    vx::AudioEngine::instance().end();
    vx::AudioEngine::instance().clearEvents();

    // The fixture holds its own reference from new, which TearDown releases; the view therefore
    // outlives being detached in launch().
    view_ = new vx::GLView();
    director.setOpenGLView(view_);
    setWindowSize(768, 1024);

    installEngineAdditions();
}

// The game shuts down first, then the scenes and the view go. The pool is drained before the
// caches are emptied, so objects awaiting release are gone by then. Backend, observer and sink are
// unset because they would otherwise carry over into the next test. Log capture ends last and so
// still records what the teardown logs.
void GameTest::TearDown() {
    if (launched_) nativeShutdown();
    vx::Director& director = vx::Director::instance();
    director.reset();
    director.setOpenGLView(nullptr);
    vx::safeRelease(view_);
    removeEngineAdditions();
    vx::AutoreleasePool::instance().drain();
    vx::TextureCache::instance().removeAllTextures();
    vx::SpriteFrameCache::instance().removeSpriteFrames();
    vx::AudioEngine::instance().end();
    vx::HostCalls::setBackend(nullptr);
    vx::HostCalls::setCallObserver(nullptr);
    vx::MessageBox::setSink(nullptr);
    vx::KeyValueStore::instance().setFilePath("");
    resetGameGlobals();
    log_.reset();
}

void GameTest::setWindowSize(float width, float height) {
    setWindowSize(width, height, width, height);
}

// Does nothing when no view is attached. Window and frame can differ: with a 768 x 1024 window and
// a 1536 x 2048 frame, design x 100 becomes view x 200.
void GameTest::setWindowSize(float width, float height, float framePixelsW, float framePixelsH) {
    vx::GLView* view = vx::Director::instance().getOpenGLView();
    if (!view) return;
    view->setFrameSize(framePixelsW, framePixelsH);
    view->setDesignResolutionSize(width, height, vx::ResolutionPolicy::ExactFit);
}

void GameTest::launch(int width, int height) {
    // The host's first renderer initialisation finds no view attached and launches.
    vx::Director::instance().setOpenGLView(nullptr);
    // Set before nativeInit so that TearDown still calls nativeShutdown if start-up throws.
    launched_ = true;
    nativeInit(width, height);
    frames(1);
}

void GameTest::runScene(vx::Scene* scene) {
    vx::Director::instance().runWithScene(scene);
    frames(1);
}

vx::Scene* GameTest::runningScene() const {
    return vx::Director::instance().getRunningScene();
}

void GameTest::frames(int n) {
    for (int i = 0; i < n; ++i) vx::Director::instance().mainLoop(kFrame);
}

// Rounds to whole frames: 0.5 gives 30, 0.01 gives 1 (0.6 rounded up) and 0.008 gives none.
void GameTest::seconds(float s) {
    frames(static_cast<int>(std::lround(s * 60.0f)));
}

// The assertion returns from this method only: without a view the test is marked failed, but its
// body carries on.
void GameTest::injectTouch(vx::TouchPhase phase, float x, float y, int id) {
    vx::GLView* view = vx::Director::instance().getOpenGLView();
    ASSERT_NE(view, nullptr);
    const vx::TouchReport touch[] = {{id, view->convertDesignToView(vx::Vec2(x, y))}};
    view->handleTouches(phase, touch);
}

void GameTest::touchDown(float x, float y, int id) {
    injectTouch(vx::TouchPhase::Began, x, y, id);
}
void GameTest::touchMove(float x, float y, int id) {
    injectTouch(vx::TouchPhase::Moved, x, y, id);
}
void GameTest::touchUp(float x, float y, int id) {
    injectTouch(vx::TouchPhase::Ended, x, y, id);
}
void GameTest::touchCancel(float x, float y, int id) {
    injectTouch(vx::TouchPhase::Cancelled, x, y, id);
}

void GameTest::tap(float x, float y) {
    touchDown(x, y);
    frames(1);
    touchUp(x, y);
    frames(1);
}

void GameTest::backKey() {
    if (vx::GLView* view = vx::Director::instance().getOpenGLView()) view->handleBackKey();
}

void GameTest::makeImage(const std::string& name, int width, int height, vx::Color4B color) {
    dir_.write("assets/" + name, "");
    ASSERT_TRUE(writeSolidPng(assetDir() + name, width, height, color)) << name;
    // The cache key is the plain name, not the full path; dropping it makes the next load by that
    // name read the new pixels.
    vx::TextureCache::instance().removeTextureForKey(name);
}

void GameTest::writeAsset(const std::string& name, const std::string& bytes) {
    dir_.write("assets/" + name, bytes);
}

size_t GameTest::logCount(const std::string& text) const {
    size_t n = 0;
    for (const auto& r : log_->records())
        if (r.text == text) ++n;
    return n;
}

std::vector<vx::HostCall> GameTest::hostCalls() const {
    const auto& recorded = vx::HostCalls::recorded();
    return {recorded.begin(), recorded.end()};
}

// Each method is registered by class, name and JNI signature, so an overload would need its own
// entry. For example, (ILjava/lang/String;)V takes an int and a string and returns nothing.
void GameTest::registerGameHostMethods() {
    using namespace HostClassPaths;
    auto none = [](const vx::RegistryHostBackend::Args&) {};
    auto activity = [](const vx::RegistryHostBackend::Args&) {
        return vx::RegistryHostBackend::makeObject(kVexorialActivity);
    };
    // These return an activity object, on which the instance methods registered below can then be
    // called.
    for (const char* m :
         {"getInstance", "showMore", "hideMore", "mainScreenTrue", "mainScreenFalse", "getAd"})
        host_->registerStaticObject(kVexorialActivity, m, kActivityAccessorSignature, activity);
    for (const char* m : {"adshow", "adhide"})
        host_->registerInstance(kVexorialActivity, m, "()V", [](const vx::HostObject&, const auto&) {});
    host_->registerStatic(kEngineActivity, "showInterstitialAd", "()V", none);
    host_->registerStatic(kEngineActivity, "openMoreApps", "()V", none);
    host_->registerStatic(kEngineActivity, "call_multilang", "(Ljava/lang/String;)V", none);
    host_->registerStatic(kEngineGLSurfaceView, "multitouchon", "(Ljava/lang/String;)V", none);
    host_->registerStatic(kEngineGLSurfaceView, "multitouchoff", "(Ljava/lang/String;)V", none);
    host_->registerStatic(kVeltranoActivityWithoutMoreRate, "showAdColonyVideoAd", "()V", none);
    host_->registerStatic(kAndroidJNI, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", none);
    host_->registerStatic(kGoogleAnalytics, "setTrackerWithTrackingId", "(Ljava/lang/String;)V", none);
    host_->registerStatic(kGoogleAnalytics, "sendScreen", "(Ljava/lang/String;)V", none);
    host_->registerStatic(kGoogleAnalytics, "setTrackUncaughtExceptions", "(Z)V", none);
    host_->registerStatic(kGoogleAnalytics, "setDispatchInterval", "(I)V", none);
    host_->registerStatic(kGoogleAnalytics, "setCustomDimension", "(ILjava/lang/String;)V", none);
    host_->registerStatic(kGoogleAnalytics, "sendEvent",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", none);
}

}  // namespace vxtest
