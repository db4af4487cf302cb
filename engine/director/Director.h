#pragma once
// The Director owns the scene stack and runs one frame per mainLoop(dt). The clock (Scheduler), the
// ActionManager, the touch and keypad dispatchers and the GLView are the Stage's (engine/scene/Stage.h),
// which the scene layer owns so nodes need not reach up here; the Director's getters give them out,
// and the Director hands the dispatchers to the view it is given.
//
// A frame, mainLoop(dt):
//   1. the scheduler update (skipped while paused): per-frame updates by priority, then the
//      timers, then the action manager (system priority; see Scheduler.h);
//   2. drawScene(): if a next scene is waiting, the switch happens now (see below); then
//      Renderer::current(): beginFrame, visit the running scene (a transition draws both of its
//      scenes), visit the overlay, endFrame;
//   3. the autorelease pool is drained.
// While the animation is stopped (stopAnimation) mainLoop does nothing at all; hosts may also skip
// calling it (isAnimating()). Pause keeps drawing but stops timers and actions.
//
// When a scene change takes effect: replaceScene, pushScene, popScene and popToRootScene change the
// stack and record a "next scene" at once, and the installed replace/push hook runs at once, right
// after that bookkeeping, with the scene still running and the incoming one. The switch itself (exit
// and cleanup of the old scene, enter of the new one) happens in the next drawScene, i.e. after that
// frame's scheduler update and before it draws. So a change requested from a touch handler shows in
// the next frame; one requested from a timer or action shows in the frame that made it. Entering a
// transition scene does not exit the old one (the transition does), and leaving a transition for
// its incoming scene does not enter that scene again (the transition did).
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace vx {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Node;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { TwoD, ThreeD, Default = TwoD };

class Director {
  public:
    static Director& instance();
    ~Director();  // tearDown() first
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- View
    // Retained (by the Stage); the view gets the touch and keypad dispatchers, a view it replaces
    // gets none.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const;
    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Kept for the host's GL set-up; the scene code has nothing to do here.
    void setGLDefaultValues() {}

    // The design size under exact fit (768 x 1024 when no view is attached).
    Size getWinSize() const;
    Size getWinSizeInPixels() const { return getWinSize(); }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // View pixels (origin top-left) -> design units (origin bottom-left), and back.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // --- Scenes
    void runWithScene(Scene* scene);  // pushes the first scene and starts the animation
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();  // popping the last scene ends the Director
    void popToRootScene();
    void end();  // tears everything down at the next mainLoop; hasEnded() then answers true
    bool hasEnded() const { return ended_; }
    Scene* getRunningScene() const { return running_; }
    Scene* getNextScene() const { return next_; }
    size_t getSceneCount() const { return stack_.size(); }
    // Whether the scene being left is cleaned up at the switch (replace/pop) or kept (push).
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    // Called right after the bookkeeping of replaceScene / pushScene (runWithScene pushes), with the
    // running scene (null at the first push) and the incoming one.
    using SceneHook = std::function<void(Scene* running, Scene* incoming)>;
    void setReplaceHook(SceneHook hook) { replaceHook_ = std::move(hook); }
    void setPushHook(SceneHook hook) { pushHook_ = std::move(hook); }

    // --- Time
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Also has the renderer keep what render targets hold: a host stops the animation on going to
    // the background, after which the GL context may go.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void mainLoop(float dt);
    void drawScene();
    unsigned getTotalFrames() const { return totalFrames_; }
    // Scheduler time that has passed in mainLoop so far (paused frames excluded).
    double getTotalTime() const { return totalTime_; }
    float getDeltaTime() const { return deltaTime_; }

    // --- Overlay
    // The root of the overlay, made on first use (a plain node the size of the window, at the
    // origin). Children added to it enter at once.
    Node* getOverlay();
    // Null until getOverlay() made it.
    Node* findOverlay() const { return overlay_; }
    // Where overlay nodes register for touches; delegates here hear every touch before the
    // scene's. Claiming and swallowing a touch keeps it from the scene; claiming without
    // swallowing (or a standard delegate) watches it on its way to the scene.
    TouchDispatcher* getOverlayTouchDispatcher() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    TouchDispatcher* getTouchDispatcher() const;
    KeypadDispatcher* getKeypadDispatcher() const;

    // Tears everything down for tests: every scene (exited and cleaned up), the overlay, timers,
    // actions and delegates; fresh scheduler, action manager and dispatchers; counters, pause and end
    // cleared, animation on, autorelease pool drained. The view, the hooks and the animation interval stay.
    void reset();
    // What the engine context does first at its teardown: every scene exited, cleaned up and let
    // go, the overlay with them, timers, actions and delegates removed, the view detached, the
    // autorelease pool drained. The Director has ended.
    void tearDown();

  private:
    friend class EngineContext;  // makes the one instance() gives
    static Director* current_;
    Director() = default;
    void setNextScene();
    void purge();
    // Lets the texture cache drop what only scenes gone since the last call used.
    void purgeGoneScenes();
    void dropOverlay();

    Projection projection_ = Projection::TwoD;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60.0;

    Node* overlay_ = nullptr;    // retained, running
    Scene* running_ = nullptr;   // retained
    Scene* next_ = nullptr;      // retained
    std::vector<Scene*> stack_;  // retained
    bool sendCleanupToScene_ = false;
    SceneHook replaceHook_;
    SceneHook pushHook_;

    bool paused_ = false;
    bool animating_ = true;
    bool purgeRequested_ = false;
    unsigned long scenesGoneSeen_ = 0;  // Scene::scenesGone() when textures were last purged
    bool ended_ = false;
    unsigned totalFrames_ = 0;
    double totalTime_ = 0;
    float deltaTime_ = 0;
};

}  // namespace vx
