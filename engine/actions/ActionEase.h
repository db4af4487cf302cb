#pragma once
// Base of the easing actions: wraps an interval action and reshapes its time. update(t) hands the
// inner action easeTime(t); the base form leaves the time as it is.
#include "engine/actions/ActionInterval.h"

namespace vx {

class ActionEase : public ActionInterval {
  public:
    static ActionEase* create(ActionInterval* action);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionEase* clone() const override;
    ActionEase* reverse() const override;

    ActionInterval* getInnerAction() const { return inner_; }

    // The reshaped time for t in [0, 1]; identity here.
    virtual float easeTime(float t) const { return t; }

  protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);

    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace vx
