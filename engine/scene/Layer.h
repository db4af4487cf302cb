#pragma once
// A window-sized node that can take touches and the back key. It registers with the dispatchers
// only while it is on stage (between onEnter and onExit) and enabled for them.
//
// Touch modes: AllAtOnce (the default) registers a standard delegate that gets touch sets
// (ccTouches*); OneByOne a targeted delegate that gets single touches (ccTouch*), claims them by
// returning true from ccTouchBegan and, when swallowing, hides them from later delegates.
#include "engine/input/KeypadDelegate.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace vx {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
  public:
    static Layer* create();
    Layer();
    ~Layer() override;
    bool init() override;
    const char* typeName() const override { return "Layer"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Registers this layer by its mode, priority and swallowing; variants override to register
    // differently. Called on enter (or when touch is enabled on stage).
    virtual void registerWithTouchDispatcher();
    void unregisterWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

  protected:
    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;

  private:
    void reRegister();
    bool touchRegistered_ = false;
    bool keypadRegistered_ = false;
};

}  // namespace vx
