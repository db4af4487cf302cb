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

    // Calls object->*selector with plain local copies. GCC 12 with -fsanitize=vptr miscompiles
    // `(member->*memberPointer)(...)` written directly on data members (the object register is
    // left unset on the non-virtual branch), which the sanitizer build of the tests caught.
    template <class Selector, class... Args>
    static void callMember(Ref* object, Selector selector, Args... args) {
        Ref* const self = object;
        const Selector call = selector;
        (self->*call)(args...);
    }

    Ref* selectorTarget_ = nullptr;  // retained

  private:
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> fn_;
};

}  // namespace vx
