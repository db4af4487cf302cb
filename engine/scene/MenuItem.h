#pragma once
// A touchable item of a Menu. activate() runs its callback with the item as sender, when enabled.
// Anchored at its middle; its touch rectangle is its content size in its own space.
#include <functional>

#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace vx {

class MenuItem : public Node {
  public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    MenuItem();
    bool init() override;
    virtual bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    const char* typeName() const override { return "MenuItem"; }

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual bool isEnabled() const { return enabled_; }

    // The target is not retained (it is normally the layer that owns the menu).
    void setTarget(Ref* target, SEL_MenuHandler selector);
    Ref* getTarget() const { return target_; }
    SEL_MenuHandler getSelector() const { return selector_; }
    // A callback instead of (or beside) the target's member: both run, member first.
    void setCallback(std::function<void(Ref* sender)> callback) { callback_ = std::move(callback); }

    // The touch rectangle in the parent's space (position minus anchor, content size).
    Rect rect() const;

  protected:
    bool selected_ = false;
    bool enabled_ = true;
    Ref* target_ = nullptr;
    SEL_MenuHandler selector_ = nullptr;
    std::function<void(Ref*)> callback_;
};

}  // namespace vx
