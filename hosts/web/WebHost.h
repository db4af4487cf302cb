#pragma once
// The game in a browser page: the canvas's WebGL context, the page's touches, visibility, back
// navigation and lost contexts, a Web Audio output once the page may sound, settings kept in the
// page's IndexedDB, the share as a download, and the camera's photos through the page's share
// sheet or as downloads. The page's script (shell/vexorial.js) calls the
// exported functions in WebMain.cpp; one WebHost runs at a time.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchPhase.h"
#include "hosts/common/SceneWatcher.h"

namespace vx {
class EngineContext;
class GLRenderer;
class RegistryHostBackend;
class WebGLContext;
}  // namespace vx

namespace vx::host {

class WebHost {
  public:
    static WebHost* instance();  // null until start()
    // Starts the game on the canvas `#game` with its drawing buffer `width` x `height` pixels.
    static bool start(int width, int height);

    void frame(double nowMs);
    // One touch in drawing-buffer pixels from the top left.
    void touch(TouchPhase phase, int id, float x, float y);
    void resize(int width, int height);
    void background();
    void foreground();
    void back();
    void contextRestored();
    void audioDevice(bool running);
    void hostCall(const std::string& method, const std::string& argument);

    ~WebHost();  // the engine, then the renderer and its context

  private:
    WebHost();
    bool setUp(int width, int height);
    void afterFrame();
    void share(const std::string& fileName);
    void saveLook(const std::string& fileName);
    void persistIfChanged();

    // The page's engine, made first; a page is never torn down, so neither is its host.
    std::unique_ptr<EngineContext> engine_;
    std::unique_ptr<WebGLContext> gl_;
    std::unique_ptr<GLRenderer> renderer_;
    std::shared_ptr<RegistryHostBackend> backend_;
    SceneWatcher scenes_;
    std::vector<std::string> pendingShares_;
    std::vector<std::string> pendingLooks_;  // the camera's photos, handed to the page after the frame
    std::string savedSettings_;              // the settings file's text as last handed to IndexedDB
    double lastMs_ = -1;
    bool background_ = false;
    bool audioRunning_ = false;
    bool firstFrame_ = true;
};

}  // namespace vx::host
