#pragma once
// Calls a member callback (target, selector) or a function when it runs. The callback's target is
// retained by the action, so it is alive whenever the call happens. The callback may stop any
// action, this one's too, or remove the node.
#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/Selectors.h"

namespace vx {

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> fn);
    ~CallFunc() override;

    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

    // Makes the call now.
    virtual void execute();

    Ref* getTargetCallback() const { return selectorTarget_; }

  protected:
    CallFunc() = default;
    void setSelectorTarget(Ref* target);

    Ref* selectorTarget_ = nullptr;  // retained

  private:
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> fn_;
};

}  // namespace vx
