#pragma once
// Runs a finite action `times` times in a row. Each round starts the inner action afresh (so
// relative actions add up), ends it with update(1) and stops it, so every round's end state is
// exact, also for instant inner actions. A callback inside may stop or restart the repeat.
#include "engine/actions/ActionInterval.h"

namespace vx {

class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_; }
    unsigned getTimes() const { return times_; }

  protected:
    Repeat(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* inner_;  // retained
    unsigned times_;
    unsigned total_ = 0;  // finished rounds
};

}  // namespace vx
