#pragma once
// Calls a member callback (or a function) with the node running the action.
#include <functional>

#include "engine/actions/CallFunc.h"

namespace vx {

class CallFuncN : public CallFunc {
  public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> fn);

    CallFuncN* clone() const override;
    void execute() override;

  protected:
    CallFuncN() = default;

  private:
    SEL_CallFuncN selector_ = nullptr;
    std::function<void(Node*)> fn_;
};

}  // namespace vx
