#pragma once
// Jumps the target to `position` (see JumpBy for the arc); the distance is measured when the action
// starts.
#include "engine/actions/JumpBy.h"

namespace vx {

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float d, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

  protected:
    JumpTo(float d, const Vec2& position, float height, int jumps)
        : JumpBy(d, Vec2(), height, jumps), end_(position) {}
    Vec2 end_;
};

}  // namespace vx
