#pragma once
// Runs an interval action over and over until it is stopped. The time that overshoots the end of a
// round is carried into the next one, so the phase stays exact however long it runs (and one long
// step may complete several rounds). A zero-length inner action runs once per step.
#include "engine/actions/ActionInterval.h"

namespace vx {

class RepeatForever : public ActionInterval {
  public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void stepPrecise(double dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return inner_; }

  protected:
    explicit RepeatForever(ActionInterval* action);
    ActionInterval* inner_;  // retained
};

}  // namespace vx
