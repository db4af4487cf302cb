#include "hosts/web/WebHost.h"

#include <emscripten.h>

#include <algorithm>

#include "Classes/AndroidJNI.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/webaudio/WebAudioOutput.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/GLView.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/hostcalls/RegistryHostBackend.h"
#include "engine/platform/webgl/WebGLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLRenderer.h"
#include "hosts/common/HostMethods.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/NativeCalls.h"
#include "hosts/common/PictureShare.h"
#include "hosts/common/SceneExits.h"
#include "hosts/web/WebBackends.h"
#include "native/NativeEntry.h"

namespace vx::host {

namespace {

// A stall (a hidden tab, a debugger) must not fast-forward the game.
constexpr double kMaxFrameSeconds = 0.1;
constexpr const char* kDataDir = "/data/";  // IndexedDB-backed (the page mounts it)

// Empty until start() has succeeded, so instance() gives null before that.
std::unique_ptr<WebHost>& slot() {
    static std::unique_ptr<WebHost> host;
    return host;
}

// clang-format off
EM_JS(void, vx_page_log, (int level, const char* text), {
    const line = UTF8ToString(text);
    if (level >= 3) console.error(line); else if (level == 2) console.warn(line); else console.log(line);
});
EM_JS(void, vx_page_event, (const char* name, const char* detail), {
    if (Module["vxPage"]) Module["vxPage"].event(UTF8ToString(name), UTF8ToString(detail));
});
// Whether a file the page has not yet brought is on its way when asked for (a garment's picture).
EM_JS(int, vx_page_coming, (const char* name), {
    return Module["vxPage"] && Module["vxPage"].coming(UTF8ToString(name)) ? 1 : 0;
});
EM_JS(void, vx_page_download, (const char* name, const unsigned char* data, int size), {
    if (Module["vxPage"]) Module["vxPage"].download(UTF8ToString(name), HEAPU8.slice(data, data + size));
});
EM_JS(int, vx_page_save_look, (const char* name, const unsigned char* data, int size), {
    if (!Module["vxPage"] || !Module["vxPage"].saveLook) return 0;
    Module["vxPage"].saveLook(UTF8ToString(name), HEAPU8.slice(data, data + size));
    return 1;
});
// clang-format on

void frameCallback() {
    if (WebHost* host = WebHost::instance()) host->frame(emscripten_get_now());
}

}  // namespace

WebHost* WebHost::instance() {
    return slot().get();
}

// A second call returns true and ignores its size. The host goes into the slot only after setUp()
// succeeded, so a failed start leaves the slot empty.
bool WebHost::start(int width, int height) {
    if (slot()) return true;
    std::unique_ptr<WebHost> host(new WebHost());
    if (!host->setUp(width, height)) return false;
    slot() = std::move(host);
    // The first 0 lets the browser's animation frames set the pace; the second makes this call
    // return, so start() can report to the page.
    emscripten_set_main_loop(frameCallback, 0, 0);
    return true;
}

WebHost::WebHost() = default;
WebHost::~WebHost() {
    engine_.reset();
    Renderer::setCurrent(nullptr);
    renderer_.reset();
    gl_.reset();
}

bool WebHost::setUp(int width, int height) {
    engine_ = std::make_unique<EngineContext>(webBackends());
    Log::setSink([](const LogRecord& r) {
        const std::string line = r.tag.empty() ? r.text : r.tag + ": " + r.text;
        vx_page_log(int(r.level), line.c_str());
    });
    FileSystem& fs = FileSystem::instance();
    fs.setSearchPaths(HostPaths::assetSearchPaths(""));
    fs.setWritablePath(kDataDir);
    KeyValueStore::instance().setFilePath("");

    // Host calls stay in the page: each is one console line, as the headless driver prints it.
    HostCalls::setCallObserver([](const HostCall& call) {
        std::string args;
        for (const HostValue& v : call.args) args += (args.empty() ? "" : ", ") + v.toJson();
        logInfo("Host call %s.%s%s(%s)%s", call.classPath.c_str(), call.method.c_str(),
                call.signature.c_str(), args.c_str(), call.found ? "" : " (no such method)");
    });
    backend_ = std::make_shared<RegistryHostBackend>();
    // Asked right after the game's save: whether that save wrote this share's picture is known now
    // (an older picture left in the data folder is not it).
    auto pending = [](const std::string& name, uint64_t& lastWrite) {
        PendingShare share{name, false, {}};
        if (PictureShare::isPlainName(name))
            share.written = PictureShare::writtenForThisShare(name, lastWrite, share.why);
        return share;
    };
    HostMethods::registerAll(
        *backend_,
        [this, pending](const std::string& name) {
            pendingShares_.push_back(pending(name, lastSharedWrite_));
        },
        [this, pending](const std::string& name) {
            pendingLooks_.push_back(pending(name, lastPhotoWrite_));
        });
    HostCalls::setBackend(backend_);
    HostMethods::installMessageBoxSink();

    // Music the game asks for while its file is still on its way starts once the file is in.
    AudioEngine::instance().setEventObserver([this](const AudioEvent& e) { heardAudio(e); });

    gl_ = WebGLContext::create("#game", false);
    if (gl_) renderer_ = GLRenderer::create(gl_.get());
    if (!renderer_) {
        logError("WebGL: the OpenGL ES 2 renderer could not start; nothing can be drawn");
        return false;
    }
    Renderer::setCurrent(renderer_.get());
    // A frame that draws nothing leaves the canvas as it was shown: one that repeats the last
    // is left out, once it was drawn twice (a canvas shows its two buffers in turn: WebKit showed
    // the one before the last when nothing more was drawn).
    renderer_->setSkipsRepeatedFrames(true, true);
    logInfo("Page: %dx%d pixels, %s", width, height, gl_->description().c_str());
    nativeInit(width, height);
    if (auto saved = fs.readText(KeyValueStore::instance().filePath())) savedSettings_ = *saved;
    persistIfChanged();
    return true;
}

void WebHost::frame(double nowMs) {
    const double dt =
        lastMs_ < 0 ? 1.0 / 60.0 : std::clamp((nowMs - lastMs_) / 1000.0, 0.0, kMaxFrameSeconds);
    lastMs_ = nowMs;
    Director& director = Director::instance();
    if (director.isAnimating()) director.mainLoop(float(dt));
    AudioEngine::instance().advance(float(dt));
    WebAudioOutput::feed();
    afterFrame();
    if (firstFrame_ && director.isAnimating()) {
        firstFrame_ = false;
        vx_page_event("firstFrame", "");
    }
}

void WebHost::afterFrame() {
    if (auto cls = scenes_.poll()) {
        logInfo("Scene: %s", cls->empty() ? "(no game layer)" : cls->c_str());
        vx_page_event("scene", cls->c_str());
    }
    std::vector<PendingShare> shares;
    shares.swap(pendingShares_);
    for (const PendingShare& s : shares) share(s);
    std::vector<PendingShare> looks;
    looks.swap(pendingLooks_);
    for (const PendingShare& look : looks) saveLook(look);
    persistIfChanged();
}

// The home screen's share: the saved picture goes to the player as a download, then the game hears
// that sharing is done, as on the phone.
void WebHost::share(const PendingShare& pending) {
    const std::string& fileName = pending.fileName;
    if (!PictureShare::isPlainName(fileName)) {
        logWarn("Share: refused the file name \"%s\" (a plain file name is expected)", fileName.c_str());
        return;
    }
    if (!pending.written) {
        logWarn("Share: %s was not saved: %s", fileName.c_str(), pending.why.c_str());
        return;
    }
    auto bytes = FileSystem::instance().readBytes(FileSystem::instance().writablePath() + fileName);
    if (!bytes || bytes->empty()) {
        logWarn("Share: no picture to share at %s", fileName.c_str());
        return;
    }
    const std::string name = PictureShare::stampedName(fileName);
    vx_page_download(name.c_str(), bytes->data(), int(bytes->size()));
    logInfo("Share: picture offered as the download %s", name.c_str());
    AndroidJNI::saveShareCallback();
}

// The camera's photo goes to the page, which offers it to the system's share sheet where that takes
// files, or as a download; the page tells the game which (AndroidJNI::lookSaved / lookNotSaved).
void WebHost::saveLook(const PendingShare& photo) {
    const std::string& fileName = photo.fileName;
    if (!PictureShare::isPlainName(fileName)) {
        AndroidJNI::lookNotSaved("\"" + fileName + "\" is not a plain file name");
        return;
    }
    if (!photo.written) {
        AndroidJNI::lookNotSaved(photo.why);
        return;
    }
    auto bytes = FileSystem::instance().readBytes(FileSystem::instance().writablePath() + fileName);
    if (!bytes || bytes->empty()) {
        AndroidJNI::lookNotSaved("no photo at " + fileName);
        return;
    }
    const std::string name = PictureShare::stampedName(fileName, "Vexorial-look-");
    if (!vx_page_save_look(name.c_str(), bytes->data(), int(bytes->size())))
        AndroidJNI::lookNotSaved("this page cannot keep photos");
}

// Settings live in the page's IndexedDB: whenever a save changed the settings file, the page
// writes the data folder through (the write is asynchronous; the next change waits for none).
void WebHost::persistIfChanged() {
    // Compares the whole text with the last one reported, so a save that leaves the same content
    // causes no write. No file means nothing to store.
    auto text = FileSystem::instance().readText(KeyValueStore::instance().filePath());
    if (!text || *text == savedSettings_) return;
    savedSettings_ = *text;
    vx_page_event("persist", "");
}

// A finger that goes down or lifts on a way into a scene whose files are still coming is held
// from there (the game's buttons answer as a finger goes down, the splash as it lifts): its down,
// if held, and its lift go to the game once the files are in.
void WebHost::touch(TouchPhase touchPhase, int id, float x, float y) {
    const int phase = static_cast<int>(touchPhase);  // began 0, moved 1, ended 2, cancelled 3
    GLView* view = Director::instance().getOpenGLView();
    if (!view || background_) return;
    if (held_.active) {
        if (id == held_.id && held_.heldDown) {
            if (phase >= 2) held_.lift = {phase, x, y};
        } else if (phase >= 2 && down_.count(id)) {
            deliver(phase, id, x, y);
        }
        return;
    }
    if (phase == 0 || phase == 2) {
        Scene* running = Director::instance().getRunningScene();
        const Vec2 at = view->convertViewToDesign(Vec2(x, y));
        const std::string opens = SceneExits::opensAt(running, at);
        std::string wanted;  // what the page is to show the wait for: a scene, or "file:" and a name
        if (!opens.empty() && !arrived_.count(opens)) {
            wanted = opens;
        } else if (opens.empty()) {
            const std::string garment = SceneExits::garmentAt(running, at);
            if (!garment.empty() && vx_page_coming(garment.c_str())) wanted = "file:" + garment;
        }
        if (!wanted.empty()) {
            held_ = {};
            held_.active = true;
            held_.id = id;
            held_.heldDown = phase == 0;
            held_.down = {0, x, y};
            if (phase == 2) held_.lift = {2, x, y};
            held_.scene = wanted;
            down_.erase(id);
            logInfo("Page: waiting for %s", wanted.c_str());
            vx_page_event("wait", wanted.c_str());
            return;
        }
    }
    deliver(phase, id, x, y);
}

void WebHost::deliver(int phase, int id, float x, float y) {
    GLView* view = Director::instance().getOpenGLView();
    if (!view) return;
    if (phase == 0)
        down_.insert(id);
    else if (phase >= 2)
        down_.erase(id);
    const TouchReport touch[] = {{id, Vec2(x, y)}};
    view->handleTouches(static_cast<TouchPhase>(phase), touch);
}

void WebHost::heardAudio(const AudioEvent& event) {
    if (event.op == "playMusic") {
        const bool waits = !AudioEngine::instance().isMusicPlaying() && vx_page_coming(event.file.c_str());
        comingMusic_ = waits ? ComingMusic{event.file, event.loop} : ComingMusic{};
        if (waits) logInfo("Page: the music %s starts once its file is in", event.file.c_str());
    } else if (event.op == "stopMusic" || event.op == "pauseMusic") {
        comingMusic_ = {};  // no longer wanted as it was asked for
    }
}

void WebHost::filesArrived(const std::string& scene) {
    if (!comingMusic_.file.empty() && !vx_page_coming(comingMusic_.file.c_str())) {
        const ComingMusic music = comingMusic_;
        comingMusic_ = {};
        AudioEngine::instance().playMusic(music.file, music.loop);
    }
    if (!scene.empty()) arrived_.insert(scene);
    if (!held_.active) return;
    const bool file = held_.scene.rfind("file:", 0) == 0;
    if (file ? !vx_page_coming(held_.scene.c_str() + 5) : arrived_.count(held_.scene) > 0) releaseHeld(true);
}

// The held finger goes to the game now (its files are in), or, going to the background, is let
// go unheard.
void WebHost::releaseHeld(bool deliverIt) {
    if (!held_.active) return;
    const Held held = held_;
    held_ = {};
    if (deliverIt) {
        logInfo("Page: %s is in", held.scene.c_str());
        if (held.heldDown) deliver(0, held.id, held.down.x, held.down.y);
        if (held.lift.phase >= 2) deliver(held.lift.phase, held.id, held.lift.x, held.lift.y);
    }
    vx_page_event("go", "");
}

void WebHost::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (GLView* view = Director::instance().getOpenGLView()) view->setFrameSize(float(width), float(height));
    if (renderer_) renderer_->redrawNextFrame();  // a canvas given a size holds nothing drawn
}

void WebHost::background() {
    if (background_) return;
    background_ = true;
    releaseHeld(false);
    down_.clear();
    if (GLView* view = Director::instance().getOpenGLView()) view->cancelAllTouches();
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void WebHost::foreground() {
    if (!background_) return;
    background_ = false;
    // The next frame then counts as 1/60 s; without this the gap would be played as the 0.1 s
    // maximum.
    lastMs_ = -1;  // the time away is not played
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

void WebHost::back() {
    if (GLView* view = Director::instance().getOpenGLView()) view->handleBackKey();
}

// The page got its WebGL context back: the same renderer initialisation entry as the phone's
// renderer calls when its surface is recreated (the driver's `surface`).
void WebHost::contextRestored() {
    // The context object is kept and made current first, because GL calls made during nativeInit()
    // go to whichever context is current.
    if (gl_) gl_->makeCurrent();
    nativeInit(0, 0);
}

void WebHost::audioDevice(bool running) {
    // Without this check a repeated "running" notice would replace the output already in use with
    // a new one.
    if (running == audioRunning_) return;
    audioRunning_ = running;
    AudioEngine::instance().setOutput(running ? std::make_unique<WebAudioOutput>() : nullptr);
    logInfo("Audio: %s", running ? "the page's audio runs" : "silent until the page may sound");
}

void WebHost::hostCall(const std::string& method, const std::string& argument) {
    if (!NativeCalls::call(method, argument)) logWarn("Page: no host method \"%s\"", method.c_str());
}

}  // namespace vx::host
