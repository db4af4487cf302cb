#pragma once
// Runs actions one after another. Each starts (and takes its start values) when the sequence's time
// reaches it, is brought to its end state with update(1) and stopped before the next begins, so
// instant steps run in order, also several at the same moment, and a sequence made only of instant
// or zero-length steps completes on its first step. Finished steps are never revisited: a time that
// goes back (an eased sequence) only moves the current step back, and a time outside [0, 1] is
// taken as the nearest end.
//
// A callback inside may stop or restart the sequence (or remove its node); the sequence then stops
// walking at once.
#include <cstdarg>
#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace vx {

class Array;

class Sequence : public ActionInterval {
  public:
    // The actions up to a null argument. Nulls never reach the list; an empty list gives an empty
    // sequence that completes at once.
    static Sequence* create(FiniteTimeAction* first, ...);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    // The FiniteTimeAction elements of the array, in order (others are skipped with a log line).
    static Sequence* create(Array* actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithVariableList(FiniteTimeAction* first, va_list args);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    // The reversed steps in reverse order; null when a step cannot be reversed.
    Sequence* reverse() const override;

    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

  protected:
    Sequence() = default;
    void initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<double> starts_;              // start time of each step, seconds
    size_t current_ = 0;                      // first step not finished yet
    bool currentStarted_ = false;
};

}  // namespace vx
