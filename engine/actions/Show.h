#pragma once
// Makes the target visible at once.
#include "engine/actions/ActionInstant.h"

namespace vx {

class Show : public ActionInstant {
  public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;

  protected:
    Show() = default;
};

}  // namespace vx
