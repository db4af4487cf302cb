#include "hosts/headless/HeadlessDriver.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "Classes/AndroidJNI.h"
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
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "hosts/common/HostMethods.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/JsonNumbers.h"
#include "hosts/common/ScriptReader.h"
#include "hosts/common/StateDump.h"
#include "native/NativeEntry.h"
#include "native/backends/NativeBackends.h"

namespace vx::host {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

nlohmann::ordered_json hostValueJson(const HostValue& v) {
    switch (v.type()) {
        case HostValue::Type::Bool:
            return v.asBool();
        case HostValue::Type::Int:
            return v.asInt();
        case HostValue::Type::String:
            return v.asString();
    }
    return nullptr;
}

}  // namespace

HeadlessDriver::HeadlessDriver(HeadlessOptions options) : options_(std::move(options)) {}

HeadlessDriver::~HeadlessDriver() {
    stop();
}

void HeadlessDriver::emit(const Json& event) {
    std::lock_guard<std::mutex> lock(outMutex_);
    std::cout << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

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

void HeadlessDriver::fail(const std::string& message) {
    std::lock_guard<std::mutex> lock(outMutex_);
    std::cout.flush();
    std::cerr << "vexorial-headless: " << message << std::endl;
}

bool HeadlessDriver::start() {
    Log::setSink([this](const LogRecord& r) {
        Json e;
        e["event"] = "log";
        e["level"] = logLevelName(r.level);
        e["text"] = relativeToData(r.text);
        if (!r.tag.empty()) e["tag"] = r.tag;
        emit(e);
    });
    Random::instance().seed(options_.seed);
    // The engine's backends: the native set, GL through EGL below, the null audio output.
    installNativeBackends();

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
    fs.setSearchPaths(HostPaths::assetSearchPaths(options_.assets));
    fs.setWritablePath(HostPaths::withSlash(dataDir_));
    KeyValueStore::instance().setFilePath("");
    fs.setWriteObserver([this](const std::string& fullPath) {
        Json e;
        e["event"] = "file";
        e["path"] = relativeToData(fullPath);
        emit(e);
    });

    AudioEngine& audio = AudioEngine::instance();
    audio.setOutput(nullptr);
    audio.setEventObserver([this](const AudioEvent& a) {
        Json e;
        e["event"] = "audio";
        e["op"] = a.op;
        e["file"] = a.file;
        e["loop"] = a.loop;
        e["id"] = a.id;
        e["volume"] = jsonFloat(a.volume);
        emit(e);
    });

    HostCalls::setCallObserver([this](const HostCall& call) {
        Json e;
        e["event"] = "host";
        e["class"] = call.classPath;
        e["method"] = call.method;
        e["signature"] = call.signature;
        Json args = Json::array();
        for (const HostValue& v : call.args) args.push_back(hostValueJson(v));
        e["args"] = std::move(args);
        e["found"] = call.found;
        emit(e);
    });
    backend_ = std::make_shared<RegistryHostBackend>();
    HostMethods::registerAll(*backend_, [](const std::string& fileName) {
        // Nothing leaves the data directory here; the game still hears that sharing finished.
        logInfo("Share: %s kept in the data directory", fileName.c_str());
        AndroidJNI::saveShareCallback();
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
    if (renderer_) Renderer::setCurrent(renderer_.get());

    nativeInit(options_.width, options_.height);
    started_ = true;
    watchScene();
    return true;
}

void HeadlessDriver::stop() {
    if (!started_) return;
    started_ = false;
    std::cout.flush();
    scenes_.reset();
    nativeShutdown();
    AudioEngine::instance().setEventObserver(nullptr);
    AudioEngine::instance().end();
    HostCalls::setCallObserver(nullptr);
    HostCalls::setBackend(nullptr);
    FileSystem::instance().setWriteObserver(nullptr);
    TextureCache::instance().removeAllTextures();
    Renderer::setCurrent(nullptr);
    renderer_.reset();
    gl_.reset();
    Log::setSink(nullptr);
    std::cout.flush();
    if (ownDataDir_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void HeadlessDriver::watchScene() {
    if (auto cls = scenes_.poll()) {
        Json e;
        e["event"] = "scene";
        e["scene"] = cls->empty() ? Json(nullptr) : Json(*cls);
        emit(e);
    }
}

void HeadlessDriver::frame() {
    Director::instance().mainLoop(kFrameSeconds);
    AudioEngine::instance().advance(kFrameSeconds);
    ++frame_;
    watchScene();
}

void HeadlessDriver::runFrames(long count) {
    for (long i = 0; i < count; ++i) frame();
}

void HeadlessDriver::touch(ScriptCommand::Kind kind, float x, float y, int id) {
    GLView* view = Director::instance().getOpenGLView();
    if (!view) return;
    // Design point (origin bottom-left) -> view pixel (origin top-left) for this surface size;
    // GLView then runs the engine's own conversion back.
    const Size design = view->getDesignResolutionSize();
    const Size frame = view->getFrameSize();
    const float px = x / design.width * frame.width;
    const float py = (design.height - y) / design.height * frame.height;
    const int ids[1] = {id};
    const float xs[1] = {px};
    const float ys[1] = {py};
    switch (kind) {
        case ScriptCommand::Kind::Down:
            view->handleTouchesBegin(1, ids, xs, ys);
            break;
        case ScriptCommand::Kind::Move:
            view->handleTouchesMove(1, ids, xs, ys);
            break;
        case ScriptCommand::Kind::Up:
            view->handleTouchesEnd(1, ids, xs, ys);
            break;
        case ScriptCommand::Kind::Cancel:
            view->handleTouchesCancel(1, ids, xs, ys);
            break;
        default:
            break;
    }
    watchScene();
}

void HeadlessDriver::hostCall(const std::string& method, const std::string& argument) {
    if (method == "ScaleMyView")
        AndroidJNI::ScaleMyView(argument);
    else if (method == "isAdColonyAdAvailable")
        AndroidJNI::isAdColonyAdAvailable();
    else if (method == "AdColonyVideoShown")
        AndroidJNI::AdColonyVideoShown();
    else if (method == "saveShareCallback")
        AndroidJNI::saveShareCallback();
    watchScene();
}

void HeadlessDriver::recreateSurface() {
    if (gl_) {
        // A lost context: the old one goes, a new one takes its place, and the renderer
        // initialisation entry runs again as the phone's renderer would call it.
        gl_.reset();
        gl_ = EglSurfacelessContext::create();
        if (gl_ && renderer_) {
            renderer_->setContext(gl_.get());
        } else {
            Renderer::setCurrent(nullptr);
            renderer_.reset();
            gl_.reset();
        }
    }
    nativeInit(options_.width, options_.height);
    watchScene();
}

void HeadlessDriver::dump(const std::string& file) {
    Json state = StateDump::state(frame_);
    if (file.empty()) {
        emit(state);
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << state.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    if (!out) logError("dump: cannot write %s", file.c_str());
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
    if (png.empty() || !out) logError("screenshot: cannot write %s", file.c_str());
}

void HeadlessDriver::stats() {
    const FrameStats& s = Renderer::current().lastFrameStats();
    Json j;
    j["frame"] = frame_;
    j["drawCalls"] = s.drawCalls;
    j["quads"] = s.quads;
    j["textureBytes"] = TextureCache::instance().totalBytes();
    j["nodes"] = s.nodes;
    emit(j);
}

void HeadlessDriver::execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Frames:
            runFrames(c.frames);
            break;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
            touch(c.kind, c.x, c.y, c.id);
            break;
        case Kind::Tap:
            touch(Kind::Down, c.x, c.y, c.id);
            frame();
            touch(Kind::Up, c.x, c.y, c.id);
            break;
        case Kind::Drag:
            touch(Kind::Down, c.x, c.y, c.id);
            for (long i = 1; i <= c.frames; ++i) {
                frame();
                const float t = float(i) / float(c.frames);
                touch(Kind::Move, c.x + (c.x2 - c.x) * t, c.y + (c.y2 - c.y) * t, c.id);
            }
            touch(Kind::Up, c.x2, c.y2, c.id);
            break;
        case Kind::Back:
            if (GLView* view = Director::instance().getOpenGLView()) view->handleBackKey();
            watchScene();
            break;
        case Kind::Background:
            if (GLView* view = Director::instance().getOpenGLView()) view->cancelAllTouches();
            if (Application* app = Application::instance()) app->applicationDidEnterBackground();
            break;
        case Kind::Foreground:
            if (Application* app = Application::instance()) app->applicationWillEnterForeground();
            break;
        case Kind::Host:
            hostCall(c.text, c.argument);
            break;
        case Kind::Surface:
            recreateSurface();
            break;
        case Kind::Dump:
            dump(c.text);
            break;
        case Kind::Screenshot:
            screenshot(c.text);
            break;
        case Kind::Stats:
            stats();
            break;
    }
    std::lock_guard<std::mutex> lock(outMutex_);
    std::cout.flush();
}

int HeadlessDriver::run() {
    const bool fromStdin = options_.script == "-";
    ScriptReader::Script script;
    if (!fromStdin) {
        std::ifstream in(options_.script);
        if (!in) {
            fail("cannot read the script " + options_.script + ": " +
                 std::error_code(errno, std::generic_category()).message());
            return 2;
        }
        script = ScriptReader::readAll(in, options_.script);
        if (!script.error.empty()) {
            fail(script.error);
            return 2;
        }
    }
    if (!start()) return 1;

    if (!fromStdin) {
        for (const ScriptCommand& c : script.commands) execute(c);
    } else {
        // Standard input runs line by line, so a tool can drive the game interactively.
        std::string text;
        for (int n = 1; std::getline(std::cin, text); ++n) {
            ScriptReader::Line line = ScriptReader::parseLine(text, n);
            if (!line.error.empty()) {
                fail(ScriptReader::describeError("stdin", n, line.error, text));
                stop();
                return 2;
            }
            if (line.command) execute(*line.command);
        }
    }
    stop();
    return 0;
}

}  // namespace vx::host
