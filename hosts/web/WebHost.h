#pragma once
// The game in a browser page: the canvas's WebGL context, the page's touches, visibility, back
// navigation and lost contexts, a Web Audio output once the page may sound, settings kept in the
// page's IndexedDB, the share as a download, and the camera's photos through the page's share
// sheet or as downloads. The page's script (shell/vexorial.js) calls the
// exported functions in WebMain.cpp; one WebHost runs at a time.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/TouchPhase.h"
#include "hosts/common/SceneWatcher.h"

namespace vx {
struct AudioEvent;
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
    // A pack of files is in the page's file system now: all of the game scene `scene` (a game
    // class), or, for "", some brought when asked (the wardrobe's garments).
    void filesArrived(const std::string& scene);

    ~WebHost();  // the engine, then the renderer and its context

  private:
    WebHost();
    bool setUp(int width, int height);
    void afterFrame();
    struct PendingShare {
        std::string fileName;
        bool written = false;  // the game wrote this share's picture (PictureShare::writtenForThisShare)
        std::string why;       // else what became of the write
    };
    void share(const PendingShare& share);
    void saveLook(const PendingShare& photo);
    void persistIfChanged();
    void heardAudio(const AudioEvent& event);
    void deliver(int phase, int id, float x, float y);
    void releaseHeld(bool deliverIt);

    // The page's engine, made first; a page is never torn down, so neither is its host.
    std::unique_ptr<EngineContext> engine_;
    std::unique_ptr<WebGLContext> gl_;
    std::unique_ptr<GLRenderer> renderer_;
    std::shared_ptr<RegistryHostBackend> backend_;
    SceneWatcher scenes_;
    std::vector<PendingShare> pendingShares_;
    std::vector<PendingShare> pendingLooks_;  // the camera's photos, handed to the page after the frame
    uint64_t lastSharedWrite_ = 0;            // the game's write the share before took
    uint64_t lastPhotoWrite_ = 0;             // the same for the camera's photos
    std::string savedSettings_;               // the settings file's text as last handed to IndexedDB
    double lastMs_ = -1;
    bool background_ = false;
    bool audioRunning_ = false;
    bool firstFrame_ = true;

    // A finger on a way into a scene whose files are still coming waits here (the page shows a
    // ring) and goes to the game when they are in. Meanwhile new touches are dropped, never
    // replayed; fingers already down may still lift.
    std::set<std::string> arrived_;
    std::set<int> down_;
    struct Event {
        int phase = -1;  // -1: none
        float x = 0, y = 0;
    };
    struct Held {
        bool active = false;
        int id = 0;
        bool heldDown = false;  // the down itself waits (else only the lift)
        Event down, lift;
        std::string scene;  // a game scene, or "file:" and the name of a file on its way
    } held_;
    struct ComingMusic {
        std::string file;  // "": none waits
        bool loop = false;
    } comingMusic_;  // the music the game asked for while its file was on its way
};

}  // namespace vx::host
