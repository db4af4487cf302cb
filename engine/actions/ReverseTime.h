#pragma once
// Plays a finite action backwards: update(t) hands it 1 - t. Meant for actions whose state is a
// function of time (grid effects, moves); callbacks inside do not run backwards.
#include "engine/actions/ActionInterval.h"

namespace vx {

class ReverseTime : public ActionInterval {
  public:
    static ReverseTime* create(FiniteTimeAction* action);
    ~ReverseTime() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ReverseTime* clone() const override;
    ActionInterval* reverse() const override;

  protected:
    explicit ReverseTime(FiniteTimeAction* action);
    FiniteTimeAction* inner_;  // retained
};

}  // namespace vx
