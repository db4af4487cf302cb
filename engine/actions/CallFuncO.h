#pragma once
// Calls a member callback with a given object, retained by the action until it is destroyed.
#include "engine/actions/CallFunc.h"

namespace vx {

class CallFuncO : public CallFunc {
  public:
    static CallFuncO* create(Ref* target, SEL_CallFuncO selector, Ref* object);
    ~CallFuncO() override;

    CallFuncO* clone() const override;
    void execute() override;

    Ref* getObject() const { return object_; }

  protected:
    CallFuncO() = default;

  private:
    SEL_CallFuncO selector_ = nullptr;
    Ref* object_ = nullptr;  // retained
};

}  // namespace vx
