#pragma once
// Jumps the target by `delta` in `jumps` hops of `height` over the duration. Each hop follows a sine
// arc: offset y = height * |sin(pi * t * jumps)|, on top of the straight line start + delta * t.
// At t = 1 the target stands exactly on start + delta.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace vx {

class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float d, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

  protected:
    JumpBy(float d, const Vec2& delta, float height, int jumps)
        : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps) {}
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 start_;
};

}  // namespace vx
