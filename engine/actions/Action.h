#pragma once
// The root of every timed or instant change applied to a node. An action is started on a target
// (startWithTarget takes the start values from the node at that moment), advanced by step(dt) from
// the ActionManager, and stopped once isDone() answers true or when someone removes it.
// update(t) applies the state at normalised time t in [0, 1]; composite actions drive their inner
// actions through update(), the ActionManager drives the outermost through step().
#include "engine/base/Ref.h"

namespace vx {

class Node;

constexpr int kActionTagInvalid = -1;

class Action : public Ref {
  public:
    // A plain action that does nothing and is done at once.
    static Action* create();

    virtual void startWithTarget(Node* target);
    // Detaches from the target; the node keeps whatever state the action last gave it.
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float t);
    virtual bool isDone() const;

    // An unstarted copy with the same parameters (autoreleased), or null when a kind cannot copy.
    virtual Action* clone() const;
    // The action that undoes this one (autoreleased), or null for absolute actions (MoveTo...).
    virtual Action* reverse() const;

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Bumped by every startWithTarget: a composite that calls out (a callback may stop or restart
    // it) compares the value before and after to know whether it may carry on.
    unsigned startCount() const { return startCount_; }

  protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

  private:
    int tag_ = kActionTagInvalid;
    unsigned startCount_ = 0;
};

}  // namespace vx
