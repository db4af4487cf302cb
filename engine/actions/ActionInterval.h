#pragma once
// An action spread over getDuration() seconds.
//
// Timing: step(dt) adds dt to the elapsed time, from the very first step, and applies
// update(elapsed / duration) clamped to [0, 1]; the action is done once elapsed >= duration. So an
// action run before a frame's update has advanced by that frame's dt when the frame is drawn, and a
// d-second action run at a 1/60 s step is done after ceil(d * 60) steps. A zero (or negative)
// duration applies update(1) on its first step and is done at once. Elapsed time is kept in double
// precision so long repeats do not drift.
#include "engine/actions/FiniteTimeAction.h"

namespace vx {

class ActionInterval : public FiniteTimeAction {
  public:
    // An empty timed action: does nothing for d seconds.
    static ActionInterval* create(float d);

    void startWithTarget(Node* target) override;
    // step(dt) is stepPrecise(dt); subclasses that need their own stepping override stepPrecise so
    // that composites can hand them a carried-over time without rounding it to float.
    void step(float dt) final { stepPrecise(double(dt)); }
    virtual void stepPrecise(double dt);
    bool isDone() const override;

    ActionInterval* clone() const override;
    ActionInterval* reverse() const override;

    float getElapsed() const { return static_cast<float>(elapsed_); }
    double elapsedPrecise() const { return elapsed_; }

    // Scales the strength of amplitude-driven effects (grid waves); 1 by default.
    virtual float getAmplitudeRate() const { return 1.0f; }
    virtual void setAmplitudeRate(float) {}

  protected:
    ActionInterval() = default;
    explicit ActionInterval(float d) { duration_ = d; }
    void initWithDuration(float d) { duration_ = d; }

    double elapsed_ = 0;
};

}  // namespace vx
