#pragma once
// Calls a member callback with the node running the action and an untyped data pointer (not owned).
#include "engine/actions/CallFunc.h"

namespace vx {

class CallFuncND : public CallFunc {
  public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);

    CallFuncND* clone() const override;
    void execute() override;

  protected:
    CallFuncND() = default;

  private:
    SEL_CallFuncND selector_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace vx
