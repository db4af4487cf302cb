#pragma once
// What every node uses while it lives: the clock (Scheduler), the action runner (ActionManager),
// the touch and keypad dispatchers (the scenes' and the overlay's), and the view whose design size
// is the window size. They belong to the scene layer, so nodes, layers and actions find them here
// and never reach up for the Director; the Director runs its frames with them and hands the
// dispatchers to the view.
//
// One stage, made by the engine context before the Director: a node created before the Director
// finds the same services the Director later runs.
#include <functional>

#include "engine/base/Geometry.h"

namespace vx {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

class Stage {
  public:
    static Stage& instance();
    ~Stage();  // the view let go, then what renew() lets go
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Scheduler* scheduler() const { return scheduler_; }
    ActionManager* actionManager() const { return actionManager_; }
    TouchDispatcher* touchDispatcher() const { return touchDispatcher_; }
    // The overlay's touches (Director::getOverlay): heard before touchDispatcher()'s, which never
    // hears a touch this one's delegates claim and swallow (GLView::setDispatchers).
    TouchDispatcher* overlayTouchDispatcher() const { return overlayTouchDispatcher_; }
    KeypadDispatcher* keypadDispatcher() const { return keypadDispatcher_; }

    GLView* view() const { return view_; }
    void setView(GLView* view);  // retained
    // The view's design size (768 x 1024 when no view is attached).
    Size winSize() const;

    // What every Scene::init ends with (Scene::setConstructionHook); renew() keeps it.
    std::function<void(Scene*)>& sceneConstructionHook() { return sceneConstructionHook_; }

    // A fresh scheduler, action manager and dispatchers; the old ones are let go (their delegates
    // removed, the action manager before the scheduler, the autorelease pool drained between).
    // The view stays.
    void renew();

  private:
    friend class EngineContext;  // makes the one instance() gives
    static Stage* current_;
    Stage();
    void create();
    void release();

    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    TouchDispatcher* touchDispatcher_ = nullptr;
    TouchDispatcher* overlayTouchDispatcher_ = nullptr;
    KeypadDispatcher* keypadDispatcher_ = nullptr;
    GLView* view_ = nullptr;
    std::function<void(Scene*)> sceneConstructionHook_;
};

}  // namespace vx
