/*
 * Runs the game inside the benchmark process and records what each frame costs. start() sets up
 * the engine, host calls and, on request, a GL context and renderer before it calls nativeInit;
 * stop() takes them down. In between, play() turns script lines into input and frames, and each
 * frame() appends one record. Touch handling and frame() share two timing fields, so input handled
 * between frames is charged to the next record.
 */
#include "GameHarness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Classes/AndroidJNI.h"
#include "Classes/HintHand.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/GLView.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/egl/EglSurfacelessContext.h"
#include "engine/platform/hostcalls/RegistryHostBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/transitions/TransitionScene.h"
#include "hosts/common/HostMethods.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/SceneWatcher.h"
#include "native/NativeEntry.h"
#include "native/backends/NativeBackends.h"

namespace vxbench {

using namespace vx;

// Seconds on a monotonic clock with an arbitrary origin: only differences between two calls mean
// anything.
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle
// pair: 1, 2, 4, 9 gives 3. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The name must be followed directly by a colon, so a field that merely begins with it doesn't
// match. Returns -1 when no line matches.
long selfStatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

GameHarness::GameHarness() = default;

GameHarness::~GameHarness() {
    stop();
}

bool GameHarness::start(bool gl) {
    // Only warnings and errors: a broken asset should still show.
    Log::setMinimumLevel(LogLevel::Warn);
    engine_ = std::make_unique<EngineContext>(nativeBackends());
    // A fixed seed, set before the game starts, keeps its random draws from this generator
    // repeatable between runs.
    Random::instance().seed(1);
    dataDir_ = host::HostPaths::makeTempDir("vexorial-bench");
    FileSystem& fs = FileSystem::instance();
    fs.setSearchPaths(host::HostPaths::assetSearchPaths(""));
    fs.setWritablePath(host::HostPaths::withSlash(dataDir_));
    KeyValueStore::instance().setFilePath("");
    AudioEngine::instance().setOutput(nullptr);
    backend_ = std::make_shared<RegistryHostBackend>();
    host::HostMethods::registerAll(*backend_, [](const std::string&) { AndroidJNI::saveShareCallback(); });
    HostCalls::setBackend(backend_);
    if (gl) {
        context_ = EglSurfacelessContext::create();
        if (context_) renderer_ = GLRenderer::create(context_.get());
        // A missing context and a failed renderer both arrive here, as each leaves renderer_ null.
        if (!renderer_) {
            context_.reset();
            engine_.reset();
            return false;
        }
        Renderer::setCurrent(renderer_.get());
        renderer_->setSkipsRepeatedFrames(true);  // as the headless driver's
    }
    // Figures of the game alone, as before the hand that shows what to touch next.
    HintHand::setEnabled(false);
    nativeInit(768, 1024);
    started_ = true;
    // Start-up time stays out of the first frame's figure.
    sinceLastFrame_ = now();
    return true;
}

// The flag makes a second call harmless, as when the destructor follows an explicit stop(). The
// renderer goes before the context it was created on.
void GameHarness::stop() {
    if (!started_) return;
    started_ = false;
    nativeShutdown();
    HostCalls::setBackend(nullptr);
    engine_.reset();  // its textures go while the renderer that made them is there
    Renderer::setCurrent(nullptr);
    renderer_.reset();
    context_.reset();
    // The error_code overload reports failure without throwing, which matters because the
    // destructor runs this too.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void GameHarness::frame() {
    Director::instance().mainLoop(1.0f / 60.0f);
    AudioEngine::instance().advance(1.0f / 60.0f);
    // Finished before the clock is read, so this wait counts in the frame.
    if (renderer_) renderer_->finish();
    const double t = now();
    FrameRecord r;
    r.frame = ++frame_;
    // Measured from the end of the previous record, so it includes touches and whatever else ran
    // in between. With a 2 ms touch and a 5 ms loop, ms is at least 7 and touchMs is 2.
    r.ms = (t - sinceLastFrame_) * 1000.0;
    r.touchMs = touchSeconds_ * 1000.0;
    touchSeconds_ = 0;
    r.stats = Renderer::current().lastFrameStats();
    r.stats.textureBytes = TextureCache::instance().totalBytes();
    Scene* running = Director::instance().getRunningScene();
    r.scene = dynamic_cast<TransitionScene*>(running) ? "transition"
                                                      : host::SceneWatcher::gameClassOfScene(running);
    records_.push_back(std::move(r));
    // Read afresh instead of reusing t, so the bookkeeping above is charged to neither frame.
    sinceLastFrame_ = now();
}

void GameHarness::play(const std::string& script) {
    host::ScriptRunner runner(*this, "bench");
    std::istringstream in(script);
    std::string error;
    for (std::string line; std::getline(in, line);) {
        // A rejected line is reported and the script goes on. Running the queue before feeding the
        // next line keeps input and frames in script order.
        if (!runner.feed(line, error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
        runner.runAll([this] { frame(); });
    }
}

void GameHarness::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void GameHarness::touch(TouchPhase phase, float x, float y, int id) {
    const double from = now();
    touchThroughView(phase, x, y, id);
    // Adds up, since several touches may precede one frame: 1 ms and 2 ms are recorded as 3.
    touchSeconds_ += now() - from;
}

void GameHarness::backKey() {
    if (GLView* view = Director::instance().getOpenGLView()) view->handleBackKey();
}

void GameHarness::background() {
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void GameHarness::foreground() {
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

// The renderer object survives and is handed the new context, so the pointer given to
// Renderer::setCurrent stays valid. nativeInit runs again with the size used at start, with or
// without GL.
void GameHarness::surface() {
    if (context_) {
        context_.reset();
        context_ = EglSurfacelessContext::create();
        if (context_) renderer_->setContext(context_.get());
    }
    nativeInit(768, 1024);
}

}  // namespace vxbench
