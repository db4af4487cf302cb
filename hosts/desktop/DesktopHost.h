#pragma once
// The game in an SDL2 window: a portrait, resizable window; the game gets the largest 3:4
// rectangle of it (bars around it at other shapes, full screen included), so its design space is
// never stretched out of shape. An OpenGL ES 2 context, the real frame time (capped) fed to the
// Director, mouse and fingers as touches (mapped through the bars; a touch on a bar touches
// nothing), Escape/Backspace as the back key, F11 for full screen, minimise or focus loss as the
// background, and the SDL audio output. The log shows info and above unless --verbose.
#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/GLView.h"
#include "hosts/common/PortraitFit.h"
#include "hosts/common/SceneWatcher.h"
#include "hosts/desktop/DesktopOptions.h"

namespace vx {
class CallbackGLContext;
class EngineContext;
class GLRenderer;
class RegistryHostBackend;
}  // namespace vx

namespace vx::host {

class DesktopScript;

class DesktopHost {
  public:
    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Plays until the window is closed. 0 on a clean exit; 1 when there is no display or no GL, or
    // when a screenshot or dump file a script asked for could not be written.
    int run();

  private:
    bool openWindow();
    bool createWindowAndContext(int width, int height);
    void chooseWindowSize(int& width, int& height) const;
    bool setUpGame();
    void setWindowIcon();
    void loop();
    void shutDown();
    void handle(const SDL_Event& e);
    // One touch into the game's view: the mouse and fingers in view pixels, a script's in design
    // points.
    void touch(TouchPhase phase, int id, Vec2 at, TouchUnits units = TouchUnits::ViewPixels);
    int fingerId(SDL_FingerID finger, bool create);
    void enterBackground();
    void enterForeground();
    void frameSizeChanged();
    void toggleFullscreen();
    void afterFrame();
    // The title says where a shared picture went, or that it was not saved, for a few seconds.
    void showShareTitle(const std::string& title);
    // A window point (SDL's mouse coordinates) in the drawable's pixels.
    Vec2 windowToDrawable(float x, float y) const;
    // A window point as a view pixel of the picture; nothing on a bar.
    std::optional<Vec2> windowToView(float x, float y) const;
    // The same for a touch already down: held at the picture's edge.
    Vec2 windowToViewClamped(float x, float y) const;

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext glContext_ = nullptr;
    bool sdlStarted_ = false;
    bool vsync_ = false;
    int drawableW_ = 0, drawableH_ = 0;
    PortraitFit fit_;                        // the game's rectangle of the drawable
    std::unique_ptr<EngineContext> engine_;  // made first, let go before the renderer
    std::unique_ptr<CallbackGLContext> context_;
    std::unique_ptr<GLRenderer> renderer_;
    std::shared_ptr<RegistryHostBackend> backend_;
    std::unique_ptr<DesktopScript> script_;
    SceneWatcher scenes_;
    bool gameStarted_ = false;
    bool running_ = true;
    bool background_ = false;
    bool minimised_ = false;
    bool mouseDown_ = false;
    bool firstFrameShown_ = false;
    bool bannerSent_ = false;
    bool fileNotWritten_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> engine touch id (1, 2, ...)
    struct PendingShare {
        std::string fileName;
        bool written = false;  // the game wrote this share's picture
        std::string why;       // what became of the write when it did not
        bool photo = false;    // the camera's photo rather than the home screen's share
    };
    std::vector<PendingShare> pendingShares_;  // handled once the frame that asked is done
    uint64_t lastSharedWrite_ = 0;             // the game's write the share before took
    uint64_t lastPhotoWrite_ = 0;              // the same for the camera's photos
    std::string pendingScreenshot_;
    Uint64 titleUntil_ = 0;  // SDL ticks when a share's title gives way to the name again
};

}  // namespace vx::host
