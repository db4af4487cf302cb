#include "hosts/headless/HeadlessDriver.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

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
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/transitions/TransitionScene.h"
#include "hosts/common/HostMethods.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/JsonEvents.h"
#include "hosts/common/PictureShare.h"
#include "hosts/common/ScriptReader.h"
#include "hosts/common/StateDump.h"
#include "native/NativeEntry.h"
#include "native/backends/NativeBackends.h"

namespace vx::host {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

HeadlessDriver::HeadlessDriver(HeadlessOptions options) : options_(std::move(options)) {}

// Covers the ways out that did not call stop() themselves; after an earlier stop(), or a start()
// that failed, this does nothing.
HeadlessDriver::~HeadlessDriver() {
    stop();
}

// The lock keeps a line whole when two threads report at once. The line ends in a plain newline
// without a flush; commandDone(), fail() and stop() do the flushing.
void HeadlessDriver::emit(const Json& event) {
    std::lock_guard<std::mutex> lock(outMutex_);
    std::cout << JsonEvents::line(event) << '\n';
}

// Cuts out each occurrence of the writable path and keeps the text between. With the root /tmp/v/,
// "saved /tmp/v/a.png" becomes "saved a.png". The check for an empty root matters: find() matches
// an empty string at once and the search would never move on.
std::string HeadlessDriver::relativeToData(const std::string& text) const {
    const std::string& root = FileSystem::instance().writablePath();
    if (root.empty() || dataDir_.empty()) return text;
    std::string out;
    size_t from = 0;
    for (size_t at; (at = text.find(root, from)) != std::string::npos; from = at + root.size())
        out.append(text, from, at - from);
    out.append(text, from, std::string::npos);
    return out;
}

// Flushes stdout before writing to stderr, so that on a shared terminal the message comes after
// the events that led to it. The mutex is not recursive, so this must not be called with outMutex_
// held.
void HeadlessDriver::fail(const std::string& message) {
    std::lock_guard<std::mutex> lock(outMutex_);
    std::cout.flush();
    std::cerr << "vexorial-headless: " << message << std::endl;
}

bool HeadlessDriver::start() {
    // The engine with the native backends; GL through EGL below, the null audio output.
    engine_ = std::make_unique<EngineContext>(nativeBackends());
    JsonEvents::start([this](const Json& e) { emit(e); },
                      [this](const std::string& text) { return relativeToData(text); });
    Random::instance().seed(options_.seed);

    if (options_.data.empty()) {
        dataDir_ = HostPaths::makeTempDir("vexorial-headless");
        ownDataDir_ = true;
        if (dataDir_.empty()) {
            fail("cannot make a temporary data directory");
            return false;
        }
    } else {
        dataDir_ = options_.data;
        std::string why;
        if (!HostPaths::ensureDir(dataDir_, &why)) {
            fail("cannot use the data directory " + dataDir_ + ": " + why);
            return false;
        }
    }
    FileSystem& fs = FileSystem::instance();
    if (!options_.filesByScene.empty()) {
        fs.setLookupObserver([this](const std::string&, const std::string& fullPath, bool ahead) {
            std::lock_guard<std::mutex> lock(filesMutex_);
            (ahead ? stepAhead_ : stepFiles_).push_back(fullPath);
        });
    }
    fs.setSearchPaths(HostPaths::assetSearchPaths(options_.assets));
    fs.setWritablePath(HostPaths::withSlash(dataDir_));
    KeyValueStore::instance().setFilePath("");

    AudioEngine::instance().setOutput(nullptr);  // the null output: nothing is heard

    backend_ = std::make_shared<RegistryHostBackend>();
    HostMethods::registerAll(
        *backend_,
        [this](const std::string& fileName) {
            // Nothing leaves the data directory here; the game still hears that sharing finished,
            // once the picture of this share is there.
            std::string why;
            if (!PictureShare::isPlainName(fileName) ||
                !PictureShare::writtenForThisShare(fileName, lastSharedWrite_, why)) {
                logWarn("Share: %s was not saved: %s", fileName.c_str(),
                        why.empty() ? "not a plain file name" : why.c_str());
                return;
            }
            logInfo("Share: %s kept in the data directory", fileName.c_str());
            AndroidJNI::saveShareCallback();
        },
        [this](const std::string& fileName) {
            // The photo stays where the game wrote it (its file event names it); the game hears so.
            std::string why;
            if (!PictureShare::isPlainName(fileName)) {
                AndroidJNI::lookNotSaved("\"" + fileName + "\" is not a plain file name");
            } else if (!PictureShare::writtenForThisShare(fileName, lastPhotoWrite_, why)) {
                AndroidJNI::lookNotSaved(why);
            } else {
                AndroidJNI::lookSaved(fileName + " in the data directory");
            }
        });
    HostCalls::setBackend(backend_);
    HostMethods::installMessageBoxSink();

    if (!options_.noGl) {
        gl_ = EglSurfacelessContext::create();
        if (gl_) {
            renderer_ = GLRenderer::create(gl_.get());
            if (!renderer_) gl_.reset();
        }
    }
    // A frame drawn into the context's own framebuffer stays there until the next is drawn: one
    // that repeats the last is left out, and the screenshot reads the picture kept.
    if (renderer_ && !gl_->hasDefaultFramebuffer()) renderer_->setSkipsRepeatedFrames(true);
    if (renderer_) Renderer::setCurrent(renderer_.get());

    HintHand::setEnabled(options_.hints);
    nativeInit(options_.width, options_.height);
    started_ = true;
    watchScene();
    return true;
}

void HeadlessDriver::stop() {
    if (!engine_) return;
    if (started_) {
        started_ = false;
        std::cout.flush();
        scenes_.reset();
        if (!options_.filesByScene.empty()) {
            listFilesOfStep();
            FileSystem::instance().setLookupObserver(nullptr);
            newestScene_.reset();
            writeFilesByScene();
        }
        nativeShutdown();
        // The engine's own stops as it ends are not calls of the game: they are not reported.
        AudioEngine::instance().setEventObserver(nullptr);
        HostCalls::setBackend(nullptr);
    }
    JsonEvents::stop();
    engine_.reset();  // its textures go while the renderer that made them is there
    Renderer::setCurrent(nullptr);
    renderer_.reset();
    gl_.reset();
    std::cout.flush();
    if (ownDataDir_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void HeadlessDriver::watchScene() {
    if (auto cls = scenes_.poll()) emit(JsonEvents::scene(*cls));
    if (!options_.filesByScene.empty()) listFilesOfStep();
}

void HeadlessDriver::listFilesOfStep() {
    const Director& director = Director::instance();
    Scene* newest = director.getNextScene() ? director.getNextScene() : director.getRunningScene();
    if (auto* transition = dynamic_cast<TransitionScene*>(newest)) newest = transition->getInScene();
    std::vector<std::string> found, ahead;
    {
        std::lock_guard<std::mutex> lock(filesMutex_);
        found.swap(stepFiles_);
        ahead.swap(stepAhead_);
    }
    if (newest && newest != newestScene_.get()) {
        newestScene_ = newest;
        const std::string cls = SceneWatcher::gameClassOfScene(newest);
        auto it = std::find_if(sceneFiles_.begin(), sceneFiles_.end(),
                               [&](const SceneFiles& s) { return s.scene == cls; });
        // A scene shown again adds what it opens anew to its own list: scenes keep the order
        // they first came in.
        if (it == sceneFiles_.end()) it = sceneFiles_.insert(sceneFiles_.end(), {cls, {}, {}});
        currentScene_ = size_t(it - sceneFiles_.begin());
    }
    if (sceneFiles_.empty()) sceneFiles_.push_back({"", {}, {}});  // before any scene (start-up)
    SceneFiles& into = sceneFiles_[currentScene_];
    for (std::string& file : found)
        if (listedFiles_.insert(file).second) into.files.push_back(std::move(file));
    for (std::string& file : ahead)
        if (askedAhead_.insert(file).second) into.ahead.push_back(std::move(file));
}

void HeadlessDriver::writeFilesByScene() {
    Json scenes = Json::array();
    for (const SceneFiles& s : sceneFiles_) {
        // What was asked for ahead here and opened nowhere in the whole run.
        std::vector<std::string> onlyAhead;
        for (const std::string& f : s.ahead)
            if (!listedFiles_.count(f)) onlyAhead.push_back(f);
        scenes.push_back({{"scene", s.scene}, {"files", s.files}, {"ahead", onlyAhead}});
    }
    std::ofstream out(options_.filesByScene, std::ios::binary | std::ios::trunc);
    out << Json{{"scenes", scenes}}.dump(1) << '\n';
    if (!out) fail("cannot write " + options_.filesByScene);
}

// Time comes from the constant and not from a clock, so 60 calls are one second of game time
// however fast they run. frame_ is the number that dump and stats report.
void HeadlessDriver::frame() {
    Director::instance().mainLoop(kFrameSeconds);
    AudioEngine::instance().advance(kFrameSeconds);
    ++frame_;
    watchScene();
}

void HeadlessDriver::runQueued(ScriptRunner& runner) {
    runner.runAll([this] { frame(); });
}

void HeadlessDriver::touch(TouchPhase phase, float x, float y, int id) {
    touchThroughView(phase, x, y, id);
    watchScene();
}

void HeadlessDriver::backKey() {
    if (GLView* view = Director::instance().getOpenGLView()) view->handleBackKey();
    watchScene();
}

// Touches are cancelled before the application is told, so no finger is still held down when the
// game goes into the background.
void HeadlessDriver::background() {
    if (GLView* view = Director::instance().getOpenGLView()) view->cancelAllTouches();
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void HeadlessDriver::foreground() {
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

// The base class makes the call; the override only adds the scene poll, since a host call can
// change the scene.
void HeadlessDriver::hostCall(const std::string& method, const std::string& argument) {
    ScriptHost::hostCall(method, argument);
    watchScene();
}

void HeadlessDriver::surface() {
    if (gl_) {
        // A lost context: the old one goes, a new one takes its place, and the renderer
        // initialisation entry runs again as the phone's renderer would call it.
        gl_.reset();
        gl_ = EglSurfacelessContext::create();
        if (gl_ && renderer_) {
            // The renderer object is kept and given the new context, so the pointer held as the
            // current renderer stays valid.
            renderer_->setContext(gl_.get());
        } else {
            // With no new context the run continues without GL. The current pointer is cleared
            // before the renderer is freed, and both members end up null as after a start without
            // GL.
            Renderer::setCurrent(nullptr);
            renderer_.reset();
            gl_.reset();
        }
    }
    nativeInit(options_.width, options_.height);
    watchScene();
}

void HeadlessDriver::dump(const std::string& file) {
    write(StateDump::state(frame_), file, "dump");
}

void HeadlessDriver::dumpOverlay(const std::string& file) {
    write(StateDump::overlay(frame_), file, "overlay");
}

void HeadlessDriver::write(const Json& object, const std::string& file, const char* command) {
    if (file.empty()) {
        emit(object);
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << JsonEvents::line(object) << '\n';
    if (!out) {
        logError("%s: cannot write %s", command, file.c_str());
        fileNotWritten_ = true;
    }
}

void HeadlessDriver::screenshot(const std::string& file) {
    Image image;
    if (!Screenshot::capture(Renderer::current(), image)) {
        logWarn("screenshot: no frame to read with the null renderer; %s not written", file.c_str());
        return;
    }
    // Written directly rather than through the FileSystem: this is the driver's file, not the game's.
    std::vector<uint8_t> png = encodePng(image);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (png.empty() || !out) {
        logError("screenshot: cannot write %s", file.c_str());
        fileNotWritten_ = true;
    }
}

void HeadlessDriver::stats() {
    emit(StateDump::stats(frame_));
}

void HeadlessDriver::commandDone() {
    // A tool reading the output sees each command's lines as soon as it has run.
    std::lock_guard<std::mutex> lock(outMutex_);
    std::cout.flush();
}

int HeadlessDriver::run() {
    const bool fromStdin = options_.script == "-";
    ScriptRunner runner(*this, fromStdin ? "stdin" : options_.script);
    if (!fromStdin) {
        // A script file is checked whole before the game starts, so a bad line runs nothing.
        std::ifstream in(options_.script);
        if (!in) {
            fail("cannot read the script " + options_.script + ": " +
                 std::error_code(errno, std::generic_category()).message());
            return 2;
        }
        ScriptReader::Script script = ScriptReader::readAll(in, options_.script);
        if (!script.error.empty()) {
            fail(script.error);
            return 2;
        }
        runner.add(script.commands);
    }
    if (!start()) return 1;

    if (!fromStdin) {
        runQueued(runner);
    } else {
        // Standard input runs line by line, so a tool can drive the game interactively.
        std::string error;
        for (std::string text; std::getline(std::cin, text);) {
            if (!runner.feed(text, error)) {
                fail(error);
                stop();
                return 2;
            }
            runQueued(runner);
        }
    }
    stop();
    return fileNotWritten_ ? 1 : 0;
}

}  // namespace vx::host
