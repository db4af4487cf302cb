#pragma once
// Runs actions together. All start when the spawn starts; the spawn lasts as long as the longest,
// and each shorter one is brought to its end state and stopped when its own time is up. Instant
// steps run on the first update. A callback inside may stop or restart the spawn.
#include <cstdarg>
#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace vx {

class Array;

class Spawn : public ActionInterval {
  public:
    // Same list forms as Sequence.
    static Spawn* create(FiniteTimeAction* first, ...);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    static Spawn* create(Array* actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithVariableList(FiniteTimeAction* first, va_list args);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    // Each action reversed (they all end together again only if they were equally long).
    Spawn* reverse() const override;

    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

  protected:
    Spawn() = default;
    void initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
};

}  // namespace vx
