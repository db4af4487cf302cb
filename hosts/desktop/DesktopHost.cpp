/*
 * Runs the game in an SDL window, from opening the display to tearing everything down. run() goes
 * through openWindow, setUpGame, loop and shutDown in that order, because the renderer needs the
 * GL context and the game needs the renderer. Each pass of the loop takes a script step, drains
 * SDL events into touches, back key and background changes, advances the Director and the audio,
 * then settles shares, screenshots and the swap. The drawable size and the rectangle fitted into
 * it are shared state: touch mapping, renderer placement and the game's view size depend on them,
 * so frameSizeChanged updates them together. Failures during start-up print a message and end the
 * run with 1, leaving the release of whatever was already made to the destructor.
 */
#include "hosts/desktop/DesktopHost.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "Classes/AndroidJNI.h"
#include "Classes/HintHand.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/GLContext.h"
#include "engine/platform/GLView.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/Image.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/hostcalls/RegistryHostBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/GLRenderer.h"
#include "hosts/common/HostMethods.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/JsonEvents.h"
#include "hosts/common/PictureShare.h"
#include "hosts/common/ScriptReader.h"
#include "hosts/common/ScriptRunner.h"
#include "hosts/common/StateDump.h"
#include "hosts/desktop/DesktopScript.h"
#include "hosts/desktop/DriverMessages.h"
#include "native/NativeEntry.h"
#include "native/backends/NativeBackends.h"

namespace vx::host {

namespace {

// A stall (a window drag, a breakpoint) must not fast-forward the game.
constexpr double kMaxFrameSeconds = 0.1;
// Already 3:4, the shape chooseWindowSize keeps when it has to shrink the window for a small
// display.
constexpr int kDefaultWidth = 576, kDefaultHeight = 768;
// How long the title says where a shared picture went.
constexpr Uint64 kPictureSavedTitleMs = 5000;
constexpr const char* kTitle = "Vexorial";

// The result is only printed in messages, so the last guess is returned without checking that it
// exists. With the program at build/desktop/vexorial and no driver beside it, the answer is
// build/headless/vexorial-headless. When the program's own path is unknown, the bare name is left
// for the shell to find.
std::string headlessPath() {
    const std::string program = HostPaths::programPath();
    if (program.empty()) return "vexorial-headless";
    const std::filesystem::path self(program);
    // Installed, the driver sits beside the game; in a build tree, in its own folder.
    std::error_code ec;
    const std::filesystem::path beside = self.parent_path() / "vexorial-headless";
    // The error_code overload reports an unreadable folder as false instead of throwing, so a
    // failed lookup moves on to the build-tree path.
    if (std::filesystem::exists(beside, ec)) return beside.string();
    return (self.parent_path().parent_path() / "headless" / "vexorial-headless").string();
}

// What the display variables say, for a message: DISPLAY=":1", WAYLAND_DISPLAY="wayland-0".
std::string displayNames() {
    std::string names;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, the same rule hasDisplay and
        // displayDrivers follow.
        if (!value || !*value) continue;
        if (!names.empty()) names += ", ";
        names += std::string(name) + "=\"" + value + "\"";
    }
    return names;
}

// The video drivers for the display variables set: SDL's own order, X11 before Wayland.
std::string displayDrivers() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    // With both variables set this gives "x11,wayland", a list SDL tries from left to right.
    // openWindow gets here only after hasDisplay said yes and with no driver picked by the user,
    // so at least one of the two is set and the list is not empty there.
    std::string drivers = x && *x ? "x11" : "";
    if (wl && *wl) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// Looks at the environment alone and contacts no server: a stale DISPLAY passes here and fails
// later, in SDL_Init, where openWindow has a separate message for it.
bool hasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // the user picked one (offscreen, kmsdrm...)
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

// Sanitizer builds: keep every library loaded so far (the GL driver SDL and Mesa opened) in
// memory until exit. Unloaded at SDL_Quit, their leaks would show as "<unknown module>" that no
// suppression by library can name.
void pinLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD loads nothing new; for a library already in memory it just raises the
            // reference count. The returned handle is dropped on purpose, since a matching dlclose
            // would undo the pin. The main program is listed with an empty name and is skipped.
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
            // Zero tells dl_iterate_phdr to go on to the next library; another value would end the
            // walk early.
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

DesktopHost::DesktopHost(DesktopOptions options) : options_(std::move(options)) {}

// Covers the paths where run() returned early with only part of the set-up done. After a full run,
// shutDown has already happened and this second call finds its flags and pointers cleared.
DesktopHost::~DesktopHost() {
    shutDown();
}

// Needs SDL's video subsystem running, because it asks for the first display's usable area. Sizes
// from the options are taken as given, without fitting them to the screen, but only when both are
// positive; a width alone is ignored and the default is used.
void DesktopHost::chooseWindowSize(int& width, int& height) const {
    if (options_.width > 0 && options_.height > 0) {
        width = options_.width;
        height = options_.height;
        return;
    }
    width = kDefaultWidth;
    height = kDefaultHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Leave room for the title bar; keep the 3:4 portrait shape.
        const int maxH = std::max(240, usable.h - 64);
        const int maxW = std::max(180, usable.w - 32);
        // Height is limited first, then width. On a usable area of 1366x728, maxH is 664, so 768
        // drops to 664 and the width becomes 498, which is within maxW of 1334. If the width must
        // shrink as well, the height derived from it can only get smaller, so the first limit
        // still holds.
        if (height > maxH) {
            height = maxH;
            width = height * 3 / 4;
        }
        if (width > maxW) {
            width = maxW;
            height = width * 4 / 3;
        }
    }
}

// Makes both the window and the context or neither: when the context fails, the window is
// destroyed and its pointer cleared, so openWindow can call this again with another GL path. The
// error is cleared at the start so that SDL_GetError afterwards speaks of this attempt.
bool DesktopHost::createWindowAndContext(int width, int height) {
    SDL_ClearError();
    // The attributes must be in place before SDL_CreateWindow, since SDL picks the window's pixel
    // format from them. Setting them afterwards would not change a window that already exists.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    return true;
}

// Gets from nothing to a window with a current ES 2 context, trying at most twice: SDL's default
// path first, then EGL if the driver is X11 and EGL was not already forced. sdlStarted_ is set as
// soon as SDL_Init succeeds, so shutDown calls SDL_Quit even when the window itself fails later.
bool DesktopHost::openWindow() {
    const std::string headless = headlessPath();
    if (!hasDisplay()) {
        std::cerr << "vexorial: no display to open a window on; to run the game without one, use " << headless
                  << " --help" << std::endl;
        return false;
    }
    // Unless the user picked a driver, only the display servers named: SDL would otherwise fall
    // back to its offscreen driver and play where nobody sees it.
    const char* picked = std::getenv("SDL_VIDEODRIVER");
    if (!(picked && *picked)) SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    bool started = false;
    {
        DriverMessages::Hushed hushed(options_.verbose);  // libwayland's complaints, for one
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!started) {
        std::cerr << "vexorial: cannot reach the display server (" << displayNames() << ": " << SDL_GetError()
                  << "); to run the game without a window, use " << headless << " --help" << std::endl;
        return false;
    }
    sdlStarted_ = true;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    int width = 0, height = 0;
    chooseWindowSize(width, height);
    std::vector<std::string> failures;
    bool ok = false;
    {
        DriverMessages::Hushed hushed(options_.verbose);
        DriverMessages::catchXErrors();
        ok = createWindowAndContext(width, height);
        // Copied into a string right away, because SDL keeps one current message per thread and
        // the calls that follow may replace it.
        if (!ok) failures.push_back(SDL_GetError());
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* forced = SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
        if (!ok && driver && std::string(driver) == "x11" && !(forced && std::string(forced) == "1")) {
            // GLX may offer no ES context; SDL's EGL path on X11 usually does.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                DriverMessages::catchXErrors();
                ok = createWindowAndContext(width, height);
            }
            if (ok) logInfo("Window: GLX gave no OpenGL ES 2 context (%s); using EGL", failures[0].c_str());
            // The second error is kept only when it differs from the first, so the message reads
            // "A, then B" for two causes and just "A" when both tries failed alike.
            if (!ok && SDL_GetError() != failures[0]) failures.push_back(SDL_GetError());
        }
    }
    if (!ok) {
        std::string why;
        for (const std::string& f : failures) why += (why.empty() ? "" : ", then ") + f;
        const std::string x = DriverMessages::takeXError();
        if (!x.empty()) why += "; the X server refused: " + x;
        std::cerr
            << "vexorial: no OpenGL ES 2 for a window (" << why
            << "); Mesa's libegl-mesa0 and libgl1-mesa-dri draw the game; to run it without a window, use "
            << headless << " --help" << std::endl;
        return false;
    }
    SDL_GL_MakeCurrent(window_, glContext_);
    // The swap interval applies to the current context, so this must follow SDL_GL_MakeCurrent. A
    // driver that refuses vsync is no failure: vsync_ stays false and loop() paces the frames with
    // a delay instead.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    fit_ = PortraitFit::inside(drawableW_, drawableH_);
    return true;
}

// Tries each candidate in turn and stops at the first that opens, decodes and becomes a surface;
// having no icon is only logged. For a program at /usr/bin/vexorial the first candidate is
// /usr/share/icons/hicolor/128x128/apps/vexorial.png.
void DesktopHost::setWindowIcon() {
    // The application icon the menus show: installed under the program's share folder, or in the
    // build tree where it was drawn.
    const std::string icon = "128x128/apps/vexorial.png";
    std::vector<std::string> candidates;
    const std::string program = HostPaths::programPath();
    if (!program.empty())
        candidates.push_back(
            (std::filesystem::path(program).parent_path().parent_path() / "share/icons/hicolor" / icon)
                .string());
#ifdef VX_ICON_DIR
    candidates.push_back(std::string(VX_ICON_DIR) + "/" + icon);
#endif
    for (const std::string& path : candidates) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Image image;
        if (!decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, path.c_str()))
            continue;
        // The surface borrows the pixels of image rather than copying them, so image must outlive
        // it; both end within this pass. The pitch is the bytes in one row, four per pixel: 512
        // for a width of 128. SDL_SetWindowIcon keeps its own copy, so the surface can be freed
        // right after.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            image.rgba.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) continue;
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
        logDebug("Window: icon %s", path.c_str());
        return;
    }
    logDebug("Window: no icon found");
}

// Connects the game to the window made by openWindow and starts it as the last step. Everything
// that can stop the start, such as the data directory, the renderer or the script, is checked
// before nativeInit, so a failure returns while gameStarted_ is still false and shutDown skips the
// game's own shutdown.
bool DesktopHost::setUpGame() {
    std::string dataDir = options_.data.empty() ? HostPaths::defaultDataDir() : options_.data;
    std::string why;
    if (!HostPaths::ensureDir(dataDir, &why)) {
        std::cerr << "vexorial: cannot use the data directory " << dataDir << ": " << why << std::endl;
        return false;
    }
    // The engine with the native backends; GL on this window's context and SDL's audio device
    // below.
    engine_ = std::make_unique<EngineContext>(nativeBackends());
    setWindowIcon();
    FileSystem& fs = FileSystem::instance();
    fs.setSearchPaths(HostPaths::assetSearchPaths(options_.assets));
    fs.setWritablePath(HostPaths::withSlash(dataDir));
    KeyValueStore::instance().setFilePath("");

    backend_ = std::make_shared<RegistryHostBackend>();
    // Both callbacks run in the middle of a game frame, so they only judge the write and queue the
    // result; afterFrame does the copying and the replies. Pictures and photos keep separate
    // last-write values, so a share of one kind is not measured against a write of the other.
    HostMethods::registerAll(
        *backend_,
        [this](const std::string& fileName) {
            // Asked right after the game's save: whether that save wrote is known now.
            PendingShare share{fileName};
            share.written = PictureShare::writtenForThisShare(fileName, lastSharedWrite_, share.why);
            pendingShares_.push_back(std::move(share));
        },
        [this](const std::string& fileName) {
            PendingShare photo{fileName};
            photo.written = PictureShare::writtenForThisShare(fileName, lastPhotoWrite_, photo.why);
            photo.photo = true;
            pendingShares_.push_back(std::move(photo));
        });
    HostCalls::setBackend(backend_);
    HostMethods::installMessageBoxSink();

    AudioEngine& audio = AudioEngine::instance();
    if (!options_.mute) {
        DriverMessages::quietAlsa(options_.verbose);
        // A missing audio device does not end the run: no output is set, and loop() goes on
        // advancing the audio engine all the same.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            logWarn("Audio: no SDL audio (%s); the game plays silent", SDL_GetError());
        else
            audio.setOutput(std::make_unique<SdlAudioOutput>());
    }

    // The callbacks read window_ and glContext_ through this each time they are called. The
    // renderer is handed a plain pointer to this object, so context_ has to outlive renderer_;
    // shutDown resets them in that order.
    context_ =
        std::make_unique<CallbackGLContext>([this] { return SDL_GL_MakeCurrent(window_, glContext_) == 0; },
                                            [this] { SDL_GL_SwapWindow(window_); }, "SDL window");
    renderer_ = GLRenderer::create(context_.get());
    if (!renderer_) {
        std::cerr << "vexorial: the OpenGL ES 2 renderer could not start (see the log above)" << std::endl;
        return false;
    }
    Renderer::setCurrent(renderer_.get());
    // Nothing swapped, the window keeps showing the last frame: one that repeats it is left out.
    renderer_->setSkipsRepeatedFrames(true);
    // Called now that a renderer exists, so that its placement is set before the first frame. It
    // also refreshes fit_, whose width and height nativeInit receives below.
    frameSizeChanged();

    if (!options_.script.empty()) {
        std::ifstream in(options_.script);
        if (!in) {
            std::cerr << "vexorial: cannot read the script " << options_.script << std::endl;
            return false;
        }
        ScriptReader::Script script = ScriptReader::readAll(in, options_.script);
        if (!script.error.empty()) {
            std::cerr << "vexorial: " << script.error << std::endl;
            return false;
        }
        DesktopScript::Actions actions;
        // Straight to the handlers the window's own events reach, in the script's order.
        actions.touch = [this](TouchPhase phase, float x, float y, int id) {
            touch(phase, id, Vec2(x, y), TouchUnits::DesignPoints);
        };
        actions.backKey = [] {
            if (GLView* view = Director::instance().getOpenGLView()) view->handleBackKey();
        };
        actions.background = [this] { enterBackground(); };
        // A script cannot wake the game while the window is minimised; the restore event does
        // that.
        actions.foreground = [this] {
            if (!minimised_) enterForeground();
        };
        actions.screenshot = [this](const std::string& file) {
            pendingScreenshot_ = file;
            // Read from the back buffer before the swap: the frame must be drawn there.
            Renderer::current().redrawNextFrame();
        };
        // An empty file name means standard output, one JSON line. The stream is tested once after
        // writing, which also catches a file that did not open. A failure does not stop the game;
        // it is remembered in fileNotWritten_ and turns the exit code into 1.
        auto print = [this](const StateDump::Json& object, const std::string& file) {
            std::string text = JsonEvents::line(object);
            if (file.empty()) {
                std::cout << text << std::endl;
                return;
            }
            std::ofstream out(file);
            out << text << '\n';
            if (!out) {
                logError("dump: cannot write %s", file.c_str());
                fileNotWritten_ = true;
            }
        };
        // print is captured by value because it is a local of setUpGame, while these actions are
        // called later from the script's steps in loop().
        actions.dump = [print](const std::string& file) {
            print(StateDump::state(long(Director::instance().getTotalFrames())), file);
        };
        actions.dumpOverlay = [print](const std::string& file) {
            print(StateDump::overlay(long(Director::instance().getTotalFrames())), file);
        };
        actions.stats = [] {
            std::cout << JsonEvents::line(StateDump::stats(long(Director::instance().getTotalFrames())))
                      << std::endl;
        };
        script_ =
            std::make_unique<DesktopScript>(std::move(script.commands), options_.script, std::move(actions));
    }

    logInfo("Window: %dx%d pixels, %s, vsync %s, data in %s", drawableW_, drawableH_,
            reinterpret_cast<const char*>(SDL_GetCurrentVideoDriver()), vsync_ ? "on" : "off",
            dataDir.c_str());
    // The game's GL view is the picture's rectangle, so its design space keeps its shape.
    HintHand::setEnabled(options_.hints);
    nativeInit(fit_.width, fit_.height);
    // Set only once nativeInit has returned, so shutDown calls nativeShutdown for a started game
    // and for no other.
    gameStarted_ = true;
    return true;
}

int DesktopHost::run() {
    Log::setMinimumLevel(options_.verbose ? LogLevel::Debug : LogLevel::Info);
    if (!openWindow()) return 1;
    if (!setUpGame()) return 1;
    loop();
    shutDown();
    return fileNotWritten_ ? 1 : 0;
}

// With a window of 576x768 points and a drawable of 1152x1536 pixels both factors are 2, so point
// (100, 50) becomes (200, 100). A window size of zero gives a factor of 1 instead of a division by
// zero.
Vec2 DesktopHost::windowToDrawable(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // High-density screens: window coordinates are points, the GL view counts pixels.
    const float sx = w > 0 ? float(drawableW_) / float(w) : 1.0f;
    const float sy = h > 0 ? float(drawableH_) / float(h) : 1.0f;
    return Vec2(x * sx, y * sy);
}

std::optional<Vec2> DesktopHost::windowToView(float x, float y) const {
    return fit_.toView(windowToDrawable(x, y));
}

Vec2 DesktopHost::windowToViewClamped(float x, float y) const {
    return fit_.toViewClamped(windowToDrawable(x, y));
}

// Only a finger going down passes create. For a move or lift of an unknown finger, one put down on
// a bar or before the background cleared the map, the answer is -1 and the caller drops the event.
int DesktopHost::fingerId(SDL_FingerID finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The mouse is touch 0; fingers take the smallest free id from 1.
    int id = 1;
    // Leaving by break skips the ++id, so id stays at the first number not in use. With ids 1 and
    // 3 held, 1 is found taken, id becomes 2, no finger has it, and 2 is returned.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [f, used] : fingers_) taken = taken || used == id;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

// Sends a single touch per call. Without a GL view there is nothing to receive it, and it is
// dropped silently.
void DesktopHost::touch(TouchPhase phase, int id, Vec2 at, TouchUnits units) {
    GLView* view = Director::instance().getOpenGLView();
    if (!view) return;
    const TouchReport touch[] = {{id, at}};
    view->handleTouches(phase, touch, units);
}

// Minimising can bring both a minimised and a focus-lost event; the flag lets the first through
// and ignores the second. Held touches are forgotten here and cancelled in the view before the
// application is told, so a button or finger released later finds no touch to end.
void DesktopHost::enterBackground() {
    if (background_) return;
    background_ = true;
    mouseDown_ = false;
    fingers_.clear();
    if (GLView* view = Director::instance().getOpenGLView()) view->cancelAllTouches();
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void DesktopHost::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

void DesktopHost::frameSizeChanged() {
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    // A window without area leaves fit_ at its last usable value, and neither the renderer nor the
    // view is told of a zero size.
    if (drawableW_ <= 0 || drawableH_ <= 0) return;
    fit_ = PortraitFit::inside(drawableW_, drawableH_);
    if (renderer_) {
        // Four zeros are passed when the picture fills the drawable exactly. Otherwise the
        // renderer gets the picture's offset, with y counted from the bottom as OpenGL does, and
        // the whole drawable's size so it knows about the bars.
        if (fit_.width == drawableW_ && fit_.height == drawableH_)
            renderer_->setWindowPlacement(0, 0, 0, 0);
        else
            renderer_->setWindowPlacement(fit_.x, fit_.yFromBottom(), drawableW_, drawableH_);
    }
    if (GLView* view = Director::instance().getOpenGLView())
        view->setFrameSize(float(fit_.width), float(fit_.height));
    logDebug("Window: %dx%d pixels, the picture %dx%d at (%d, %d)", drawableW_, drawableH_, fit_.width,
             fit_.height, fit_.x, fit_.y);
}

void DesktopHost::toggleFullscreen() {
    // The state is read from the window rather than kept in a member, so it stays right if the
    // window manager changes it. SDL's desktop full-screen constant includes the plain full-screen
    // bit, so the test is true for either mode.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logWarn("Window: full screen not available (%s)", SDL_GetError());
    // The picture is fitted when the size-changed event arrives, once the window has its new size.
}

void DesktopHost::showShareTitle(const std::string& title) {
    // Nothing in the game says where the picture went: the title does, for a few seconds.
    SDL_SetWindowTitle(window_, title.c_str());
    // loop() restores the normal title once this time has passed. A second share replaces the text
    // and starts the five seconds anew; of two handled after the same frame, the last one's title
    // stays.
    titleUntil_ = SDL_GetTicks64() + kPictureSavedTitleMs;
}

// Turns one SDL event into changes of host state or calls into the game. Quit and close only clear
// running_; loop() notices after draining the queue and leaves before drawing another frame.
void DesktopHost::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    running_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    frameSizeChanged();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // Uncovered: without a compositor what the window showed may be gone.
                    Renderer::current().redrawNextFrame();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Kept apart from background_ because losing focus also enters the background.
                    // While this is set, gaining focus alone does not resume the game; it takes a
                    // restored or shown event.
                    minimised_ = true;
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    Renderer::current().redrawNextFrame();
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!minimised_) enterForeground();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Events SDL synthesises from fingers are skipped, since the finger events already
            // carry them. A press while the button is held would begin touch 0 twice, so it is
            // ignored.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                break;
            if (auto p = windowToView(float(e.button.x), float(e.button.y))) {  // a bar touches nothing
                mouseDown_ = true;
                touch(TouchPhase::Began, 0, *p);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            // Clamped, not dropped: a drag that began on the picture keeps going at its edge when
            // the pointer crosses a bar. A press on a bar left mouseDown_ false, so its moves end
            // at the check above.
            touch(TouchPhase::Moved, 0, windowToViewClamped(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            touch(TouchPhase::Ended, 0, windowToViewClamped(float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (background_) break;
            const bool down = e.type == SDL_FINGERDOWN;
            // SDL gives finger positions as fractions of the window, so they scale straight to
            // drawable pixels without windowToDrawable: 0.5 across a 1920-pixel drawable is 960.
            const Vec2 at(e.tfinger.x * float(drawableW_), e.tfinger.y * float(drawableH_));
            std::optional<Vec2> p = down ? fit_.toView(at) : fit_.toViewClamped(at);
            if (!p) break;  // a finger put down on a bar touches nothing, now or later
            const int id = fingerId(e.tfinger.fingerId, down);
            if (id < 0) break;
            const TouchPhase phase = down                         ? TouchPhase::Began
                                     : e.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                  : TouchPhase::Ended;
            touch(phase, id, *p);
            // Erased only after the Ended touch has gone out under its id. From here the number is
            // free, and the next finger down may take it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
            // A held key repeats its key-down event; only the first counts, so holding Escape goes
            // back once and holding F11 toggles once.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11) {
                toggleFullscreen();
                break;
            }
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK) {
                if (GLView* view = Director::instance().getOpenGLView()) view->handleBackKey();
            }
            break;
        default:
            break;
    }
}

void DesktopHost::afterFrame() {
    // poll() yields a value only when there is a scene to report. The banner scale is sent at most
    // once per run, on the splash scene, and not at all when the option is negative.
    if (auto cls = scenes_.poll()) {
        logInfo("Scene: %s", cls->empty() ? "(no game layer)" : cls->c_str());
        if (*cls == "SplashActivity" && options_.scaleBanner >= 0 && !bannerSent_) {
            bannerSent_ = true;
            AndroidJNI::ScaleMyView(std::to_string(options_.scaleBanner));
        }
    }
    std::vector<PendingShare> shares;
    // Swapped into a local list because the replies below call into the game, which may queue a
    // new share. Such a share lands in the emptied member and waits for the next frame instead of
    // changing the list being walked.
    shares.swap(pendingShares_);
    for (PendingShare& share : shares) {
        std::string path;
        if (share.written)
            path = PictureShare::copyToPictures(share.fileName, HostPaths::picturesDir(), &share.why,
                                                share.photo ? "Vexorial-look-" : "Vexorial-");
        else
            logWarn("Share: %s was not saved: %s", share.fileName.c_str(), share.why.c_str());
        const char* what = share.photo ? "Photo" : "Picture";
        // An empty path stands for both failures, a picture the game did not write and a copy that
        // did not succeed; share.why holds the reason in either case. Only the photo has a call
        // that tells the game of a failure.
        if (path.empty()) {
            showShareTitle(std::string(what) + " not saved: " + share.why);
            if (share.photo) AndroidJNI::lookNotSaved(share.why);
            continue;
        }
        showShareTitle(std::string(what) + " saved to " + path);
        if (share.photo)
            AndroidJNI::lookSaved(path);
        else
            AndroidJNI::saveShareCallback();
    }
}

void DesktopHost::loop() {
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    Director& director = Director::instance();
    while (running_) {
        if (script_) script_->step();
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (!running_) break;
        if (titleUntil_ && SDL_GetTicks64() >= titleUntil_) {
            titleUntil_ = 0;
            SDL_SetWindowTitle(window_, kTitle);
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        // The cap bounds a single step: after a 3 second stall the game advances 0.1 seconds and
        // the rest is lost. last is still moved to now, so the lost time is not made up over later
        // frames.
        const double dt = std::min(double(now - last) / frequency, kMaxFrameSeconds);
        last = now;

        if (!director.isAnimating()) {
            // In the background nothing is drawn; wait for the window to come back.
            SDL_WaitEventTimeout(nullptr, 50);
            AudioEngine::instance().advance(float(dt));
            continue;
        }
        director.mainLoop(float(dt));
        AudioEngine::instance().advance(float(dt));
        afterFrame();
        if (!pendingScreenshot_.empty()) {
            if (!Screenshot::saveFrame(Renderer::current(),
                                       std::filesystem::absolute(pendingScreenshot_).string())) {
                logError("Screenshot: could not save %s", pendingScreenshot_.c_str());
                fileNotWritten_ = true;
            }
            // Cleared whether or not the save worked, so a bad path is reported once and not tried
            // again each frame.
            pendingScreenshot_.clear();
        }
        // A frame left out as a repeat is not swapped: the window shows it still.
        const bool swapped = !Renderer::current().lastFrameStats().repeated;
        if (swapped) SDL_GL_SwapWindow(window_);
        if (!firstFrameShown_) {
            firstFrameShown_ = true;
            pinLoadedLibraries();
            logInfo("Window: first frame shown");
        }
        if (!vsync_ || !swapped) {  // no swap waited for the display: the loop waits its own
            const double interval = director.getAnimationInterval();
            // Measured from the start of this frame's work, so only the remainder is slept. At an
            // interval of 1/60 second with 4 ms spent, 12.67 ms are left and SDL_Delay gets 12,
            // the fraction being cut off.
            const double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < interval) SDL_Delay(Uint32((interval - spent) * 1000.0));
        }
    }
}

// Takes down what was made, in reverse order of need, and can be called at any stage of set-up and
// more than once: each part is guarded by a flag or a pointer that is cleared here. The game goes
// first, while its engine, renderer and GL context still exist.
void DesktopHost::shutDown() {
    if (gameStarted_) {
        gameStarted_ = false;
        scenes_.reset();
        nativeShutdown();
        HostCalls::setBackend(nullptr);
        logInfo("Window: closed");
    }
    engine_.reset();  // its textures go while the renderer that made them is there
    // The current renderer is cleared before the object is destroyed, so the global pointer does
    // not outlive it. The GL context is deleted only after the renderer and its context wrapper
    // are gone, because releasing GL objects needs it.
    Renderer::setCurrent(nullptr);
    renderer_.reset();
    context_.reset();
    if (glContext_) {
        SDL_GL_DeleteContext(glContext_);
        glContext_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // SDL_Quit comes last, since the context and window above are SDL's own and must be released
    // while it is running.
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
}

}  // namespace vx::host
