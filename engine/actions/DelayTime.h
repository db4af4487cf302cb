#pragma once
// Waits for the duration and changes nothing.
#include "engine/actions/ActionInterval.h"

namespace vx {

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float d);
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override;

  protected:
    explicit DelayTime(float d) : ActionInterval(d) {}
};

}  // namespace vx
