#pragma once
// An action that happens at once: update() performs it, whatever t is. Run on its own it completes
// on its first step; inside a sequence it runs when the sequence's time reaches it.
#include "engine/actions/FiniteTimeAction.h"

namespace vx {

class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

    ActionInstant* clone() const override { return nullptr; }
    ActionInstant* reverse() const override { return nullptr; }

  protected:
    ActionInstant() = default;

  private:
    bool done_ = false;
};

}  // namespace vx
