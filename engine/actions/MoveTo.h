#pragma once
// Moves the target from where it is when the action starts to `position`; lands exactly on it.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace vx {

class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float d, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

  protected:
    MoveTo(float d, const Vec2& position) : ActionInterval(d), end_(position) {}
    Vec2 end_;
    Vec2 start_;
};

}  // namespace vx
