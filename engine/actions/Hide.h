#pragma once
// Makes the target invisible at once.
#include "engine/actions/ActionInstant.h"

namespace vx {

class Hide : public ActionInstant {
  public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;

  protected:
    Hide() = default;
};

}  // namespace vx
