/*
 * Puts a window-sized node on the touch and keypad dispatchers and takes it off again. Off stage
 * the setters only store a setting; onEnter then registers with the stored values and onExit
 * undoes it. On stage a setter takes effect at once, by adding, removing or re-adding the
 * delegate. The two registered flags let onEnter and onExit skip a delegate that is already added
 * or already gone.
 */
#include "engine/scene/Layer.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"

namespace vx {

Layer* Layer::create() {
    auto* l = new Layer();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

Layer::Layer() {
    ignoreAnchor_ = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer::~Layer() = default;

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Stage::instance().winSize());
    return true;
}

// onEnter, setTouchEnabled and reRegister all come through this virtual method, so an override
// decides for all three. It need not set touchRegistered_, since its callers do that.
void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* d = Stage::instance().touchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce)
        d->addStandardDelegate(this, touchPriority_);
    else
        d->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::unregisterWithTouchDispatcher() {
    Stage::instance().touchDispatcher()->removeDelegate(this);
    touchRegistered_ = false;
}

// The dispatcher is given mode, priority and swallowing as arguments, so a change is passed on by
// removing the delegate and adding it again. An unregistered layer needs nothing, as onEnter will
// read the new values.
void Layer::reRegister() {
    if (!touchRegistered_) return;
    unregisterWithTouchDispatcher();
    registerWithTouchDispatcher();
    // Unregistering has cleared the flag; without setting it again onExit would leave the delegate
    // behind.
    touchRegistered_ = true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        registerWithTouchDispatcher();
        touchRegistered_ = true;
    } else {
        unregisterWithTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reRegister();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reRegister();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reRegister();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    KeypadDispatcher* d = Stage::instance().keypadDispatcher();
    if (enabled) {
        d->addDelegate(this);
        keypadRegistered_ = true;
    } else {
        d->removeDelegate(this);
        keypadRegistered_ = false;
    }
}

void Layer::onEnter() {
    // Registered before the children enter, so at equal priority the children (registered later)
    // hear touches first.
    if (touchEnabled_ && !touchRegistered_) {
        registerWithTouchDispatcher();
        touchRegistered_ = true;
    }
    if (keypadEnabled_ && !keypadRegistered_) {
        Stage::instance().keypadDispatcher()->addDelegate(this);
        keypadRegistered_ = true;
    }
    Node::onEnter();
}

void Layer::onExit() {
    if (touchRegistered_) unregisterWithTouchDispatcher();
    if (keypadRegistered_) {
        Stage::instance().keypadDispatcher()->removeDelegate(this);
        keypadRegistered_ = false;
    }
    Node::onExit();
}

}  // namespace vx
