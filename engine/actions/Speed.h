#pragma once
// Runs an interval action faster or slower: each step hands it dt * speed.
#include "engine/actions/Action.h"

namespace vx {

class ActionInterval;

class Speed : public Action {
  public:
    static Speed* create(ActionInterval* action, float speed);
    ~Speed() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    Speed* clone() const override;
    Speed* reverse() const override;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_; }

  protected:
    Speed(ActionInterval* action, float speed);
    ActionInterval* inner_;  // retained
    float speed_;
};

}  // namespace vx
