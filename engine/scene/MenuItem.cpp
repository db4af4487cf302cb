/*
 * Keeps a target with a member selector and a separate function, and runs whichever are set when
 * the item is activated while enabled.
 */
#include "engine/scene/MenuItem.h"

namespace vx {

MenuItem* MenuItem::create() {
    return create(nullptr, nullptr);
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    auto* m = new MenuItem();
    if (!m->initWithTarget(target, selector)) {
        delete m;
        return nullptr;
    }
    m->autorelease();
    return m;
}

MenuItem::MenuItem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool MenuItem::init() {
    return initWithTarget(nullptr, nullptr);
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    target_ = target;
    selector_ = selector;
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The callback may remove this item (or its whole scene); stay alive until it returns.
    retain();
    // A local copy is used because the callback may call setTarget; the release below must reach
    // the same object that was retained.
    Ref* target = target_;
    if (target) target->retain();
    if (target && selector_) (target->*selector_)(this);
    if (callback_) {
        // Runs a copy, so a callback that replaces callback_ does not destroy the function it is
        // running in.
        auto fn = callback_;
        fn(this);
    }
    if (target) target->release();
    release();
}

// Position (100, 50), size 40 by 20 and a middle anchor give the rectangle (80, 40, 40, 20). Scale
// and rotation are not taken into account.
Rect MenuItem::rect() const {
    return Rect(position_.x - contentSize_.width * anchor_.x, position_.y - contentSize_.height * anchor_.y,
                contentSize_.width, contentSize_.height);
}

}  // namespace vx
